/*
 * Lays out three equal buttons over a coloured background and keeps the chosen index, the buttons'
 * selected state and the indicator in step. A touch and the three action methods both go through
 * tap, which selects first and then tells the delegate. setSelectedIndex on its own changes the
 * view silently, so a delegate can call it without being called back.
 */
#include "coursescreens/screens/CourseTab.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <QPointer>

CourseTab::CourseTab(const QRectF &frame)
    : View(frame)
{
    // A frame without width falls back to 375, so that the thirds are usable: the buttons then
    // start at 0, 125 and 250.
    const double width = frame.width() > 0 ? frame.width() : 375;
    m_vBackground = new View(QRectF(0, 0, width, kHeight));
    m_vBackground->setBackgroundColor(QColor(40, 202, 138));
    addSubview(m_vBackground);
    const QStringList titles{QStringLiteral("详情"), QStringLiteral("章节"), QStringLiteral("讨论")};
    QList<Button *> buttons;
    for (qsizetype k = 0; k < titles.size(); ++k) {
        auto *button = new Button(QRectF(k * width / 3, 0, width / 3, kHeight - 4));
        button->setTitle(titles.at(k));
        button->setTitleColor(QColor(40, 202, 138));
        button->setTitleColor(Qt::white, Control::Selected);
        button->titleLabel()->setFont(Font::systemFont(15));
        button->setAccessibilityLabel(titles.at(k));
        // Copied per round, so each handler keeps its own tab number.
        const qint64 index = k;
        QPointer<CourseTab> self(this);
        button->addTarget(this, Control::TouchUpInside, [self, index](Control *) {
            if (self)
                self->tap(index);
        });
        addSubview(button);
        buttons.append(button);
    }
    m_btnCourseDetail = buttons.at(0);
    m_btnCourseChapter = buttons.at(1);
    m_btnCourseDiscuss = buttons.at(2);
    m_mgvTab_upward = new ImageView(QRectF(0, kHeight - 6, 12, 6));
    m_mgvTab_upward->setImage(Image::named(QStringLiteral("tab_upward")));
    addSubview(m_mgvTab_upward);
    ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight, 4);
    // Must come last: it uses the three buttons and the indicator created above.
    setSelectedIndex(0);
}

CourseTab::~CourseTab() = default;

void CourseTab::setSelectedIndex(qint64 index)
{
    // Stored before the range check, so an index such as 5 is reported by selectedIndex while
    // buttons and indicator stay as they were.
    m_selectedIndex = index;
    if (index < 0 || index > 2)
        return;
    const QList<Button *> buttons{m_btnCourseDetail, m_btnCourseChapter, m_btnCourseDiscuss};
    for (qsizetype k = 0; k < buttons.size(); ++k)
        buttons.at(k)->setSelected(k == index);
    // With a width of 375 the centres are 62.5, 187.5 and 312.5; only x moves, the indicator keeps
    // its height.
    const double target = buttons.at(index)->center().x();
    QPointer<ImageView> indicator(m_mgvTab_upward);
    Animator::animate(kIndicatorDuration, [indicator, target] {
        if (indicator)
            indicator->setCenter(QPointF(target, indicator->center().y()));
    });
}

void CourseTab::tap(qint64 index)
{
    // Selecting first means the delegate finds selectedIndex already updated. Choosing the current
    // tab again still notifies it.
    setSelectedIndex(index);
    if (CourseTabDelegate *delegate = m_delegate.get())
        delegate->courseTab(this, m_selectedIndex);
}

void CourseTab::actionCourseDetail()
{
    tap(0);
}

void CourseTab::actionCourseChapter()
{
    tap(1);
}

void CourseTab::actionCourseDiscuss()
{
    tap(2);
}
