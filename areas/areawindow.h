#pragma once

#include "../shell/menuwindow.h"
#include "areatable.h"

class QPushButton;

namespace orvalen {

class PicturePane;
class ReadingPane;
class TextLabel;

// The one area window that serves all eight areas, built from its area's
// table: heading label, picture pane, reading pane, button column and the
// hidden content store.
class AreaWindow : public MenuWindow
{
    Q_OBJECT
public:
    explicit AreaWindow(const AreaTable &table);

    const AreaTable &table() const { return m_table; }
    TextLabel *heading() const { return m_heading; }
    PicturePane *picture() const { return m_picture; }
    ReadingPane *reading() const { return m_reading; }
    QPushButton *dedicationButton() const { return m_dedication; }

    // The hidden content store's entries by name.
    QString storedPicture(const char *name) const;
    QString storedArticle(const char *name) const;
    QString storedHeading(const char *name) const;

private:
    void buildColumn();
    void buildDedicationButton();
    void applyTabOrder();

    const AreaTable &m_table;
    TextLabel *m_heading;
    PicturePane *m_picture;
    ReadingPane *m_reading;
    QPushButton *m_dedication = nullptr;
};

} // namespace orvalen
