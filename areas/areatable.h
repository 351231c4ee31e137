#pragma once

#include "../shell/windowkind.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace orvalen {

// A place in twips as the topic tables write it: a base that is set, then
// an offset that is added or subtracted ("960 + 1250", "2400 - 0"). An
// offset of 0 is performed like any other.
struct Placement {
    int base = 0;
    int offset = 0;
    bool subtract = false;
    bool hasOffset = false;
};

struct Base {
    int value;
    constexpr operator Placement() const { return {value, 0, false, false}; }
};
constexpr Base base(int value) { return {value}; }
constexpr Placement operator+(Base b, int offset) { return {b.value, offset, false, true}; }
constexpr Placement operator-(Base b, int offset) { return {b.value, offset, true, true}; }

// The dedication column of the European 1939-1943 topics.
enum class Dedication { NotInArea, Shown, Hidden };

// One row of a topic table: what a sub-topic button's topic switch copies
// and where it places the picture pane and the heading label.
struct TopicRow {
    const char *picture;                 // store name; nullptr: the picture is left alone
    Placement pictureLeft;
    std::optional<Placement> pictureTop; // nullopt: the Top is left unchanged
    const char *article;
    const char *heading;
    Placement headingLeft;
    Dedication dedication = Dedication::NotInArea;
};

// A button of the column: a sub-topic button with its row, or the
// cross-area button that switches to the paired area.
struct ColumnButton {
    const char *name;
    const char *caption;
    std::optional<TopicRow> topic;
    std::optional<WindowKind> pairedArea;
};

constexpr ColumnButton topic(const char *name, const char *caption, TopicRow row)
{
    return {name, caption, row, std::nullopt};
}
constexpr ColumnButton crossArea(const char *name, const char *caption, WindowKind paired)
{
    return {name, caption, std::nullopt, paired};
}

// The hidden content store: names the topic rows use, and what they hold.
struct StoredPicture { const char *name; const char *file; };
struct StoredArticle { const char *name; const char *file; };
struct StoredHeading { const char *name; const char *caption; };

struct Box { int left, top, width, height; };

struct DedicationButton {
    const char *caption;
    Box box;
};

// Everything that is particular to one area window.
struct AreaTable {
    WindowKind window;

    Box heading;
    const char *headingCaption;
    int pictureLeft, pictureTop;
    const char *initialPicture; // a content file
    const char *introduction;
    const char *columnHeading;  // Label2's caption; nullptr: no column heading

    int columnLeft, columnWidth, columnTop;
    bool firstButtonLightGrey;
    std::vector<ColumnButton> buttons; // in on-screen order from the top

    std::vector<const char *> tabOrder; // the controls that take the focus

    std::vector<StoredPicture> pictures;
    std::vector<StoredArticle> articles;
    std::vector<StoredHeading> headings;

    std::optional<DedicationButton> dedication;
};

// The column geometry shared by every area.
constexpr int buttonHeight = 255;
constexpr int buttonPitch = 240;
constexpr int readingPaneTop = 3960;

const AreaTable &areaTable(WindowKind window);

} // namespace orvalen
