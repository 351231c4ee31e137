#include "topicswitch.h"

#include "../shell/controls.h"
#include "areawindow.h"

#include <QPushButton>

namespace orvalen {

namespace {

// Sets the base, then adds or subtracts the offset: the read after the set
// returns the base, so the control ends at base + offset.
template<typename Get, typename Set>
void applyOffset(const Placement &place, Get get, Set set)
{
    if (!place.hasOffset)
        return;
    set(place.subtract ? get() - place.offset : get() + place.offset);
}

} // namespace

void topicSwitch(AreaWindow &window, const TopicRow &row)
{
    PicturePane *picture = window.picture();
    TextLabel *heading = window.heading();

    if (row.dedication != Dedication::NotInArea)                                    // 1
        window.dedicationButton()->setVisible(row.dedication == Dedication::Shown);

    if (row.picture) {
        picture->showPicture(window.storedPicture(row.picture));                      // 2
        picture->setLeftTwips(row.pictureLeft.base);                                  // 3
        if (row.pictureTop)
            picture->setTopTwips(row.pictureTop->base);                               // 4
        applyOffset(row.pictureLeft, [&] { return picture->leftTwips(); },            // 5
                    [&](int v) { picture->setLeftTwips(v); });
        if (row.pictureTop)
            applyOffset(*row.pictureTop, [&] { return picture->topTwips(); },         // 6
                        [&](int v) { picture->setTopTwips(v); });
    }

    window.reading()->showArticle(window.storedArticle(row.article));                 // 7
    heading->setLeftTwips(row.headingLeft.base);                                      // 8
    applyOffset(row.headingLeft, [&] { return heading->leftTwips(); },
                [&](int v) { heading->setLeftTwips(v); });
    heading->setText(window.storedHeading(row.heading));                              // 9
}

} // namespace orvalen
