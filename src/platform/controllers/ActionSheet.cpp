/*
 * Builds a sheet of buttons at the bottom of the window, with the title and ordinary rows in one
 * group and the cancel button in another below it. The constructor registers the buttons by title;
 * build() makes their views once the sheet is shown. present() then hands the sheet to the
 * overlay, lays it out and slides it up, and animateAway() slides it down again. State and button
 * bookkeeping come from OverlayPanel.
 */
#include "platform/controllers/ActionSheet.h"

#include "platform/controllers/AlertOverlay.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace {

constexpr double sheetMargin = 8;
const QColor sheetButtonColor(0, 122, 255);
const QColor destructiveColor(255, 59, 48);

View *makeGroup()
{
    auto *group = new View;
    group->setBackgroundColor(QColor(248, 248, 248));
    group->setCornerRadius(13);
    group->setClipsToBounds(true);
    return group;
}

} // namespace

// Buttons are added in the order destructive, others, cancel, and the rows follow that order. An
// empty title adds no button, so its index is not set here.
ActionSheet::ActionSheet(const QString &title, const QString &cancelButtonTitle, const QString &destructiveButtonTitle,
                         const QStringList &otherButtonTitles)
{
    m_group = makeGroup();
    addSubview(m_group);
    m_cancelGroup = makeGroup();
    addSubview(m_cancelGroup);
    m_titleLabel = new Label;
    m_titleLabel->setFont(Font::systemFont(13));
    m_titleLabel->setTextColor(QColor(143, 143, 143));
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setLineBreakMode(Label::LineBreakMode::WordWrap);
    m_titleLabel->setBackgroundColor(QColor(248, 248, 248));
    m_group->addSubview(m_titleLabel);
    setTitle(title);
    if (!destructiveButtonTitle.isEmpty())
        setDestructiveButtonIndex(addButtonWithTitle(destructiveButtonTitle));
    for (const QString &other : otherButtonTitles)
        addButtonWithTitle(other);
    if (!cancelButtonTitle.isEmpty())
        setCancelButtonIndex(addButtonWithTitle(cancelButtonTitle));
}

ActionSheet::~ActionSheet() = default;

void ActionSheet::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    m_titleLabel->setAccessibilityLabel(title);
    setAccessibilityLabel(title);
    setNeedsLayout();
}

void ActionSheet::setDelegate(QObject *owner, const Delegate &delegate)
{
    setPanelDelegate(owner, delegate);
}

void ActionSheet::setDestructiveButtonIndex(int index)
{
    // build() picks the red colour by this index, so a sheet already on screen needs its buttons
    // made again.
    m_destructiveButtonIndex = validButtonIndex(index);
    rebuildIfShown();
}

bool ActionSheet::isOtherButton(int index) const
{
    return OverlayPanel::isOtherButton(index) && index != m_destructiveButtonIndex;
}

BarButtonItem *ActionSheet::shownFromItem() const
{
    return qobject_cast<BarButtonItem *>(m_shownFromItem.data());
}

void ActionSheet::showInView(View *view)
{
    // Only a new sheet can be shown; a later call returns before it changes the remembered view.
    if (state() != State::New)
        return;
    m_shownInView = view;
    present(true);
}

void ActionSheet::showFromBarButtonItem(BarButtonItem *item, bool animated)
{
    if (state() != State::New)
        return;
    m_shownFromItem = item;
    present(animated);
}

void ActionSheet::present(bool animated)
{
    setShown();
    build();
    AlertOverlay::present(this);
    // Laid out again now that the overlay has the sheet, so the frame read below as the
    // animation's target fits the host window.
    layoutSubviews();
    if (animated) {
        const QRectF target = frame();
        // Starts just below the screen. On a screen 667 high, a sheet 200 high rests with its top
        // at 459; adding 200 + 8 puts it at 667.
        setFrame(target.translated(0, target.height() + sheetMargin));
        Animator::animate(animationDuration, [this, target] { setFrame(target); });
    }
}

void ActionSheet::build()
{
    // Old buttons go first, or a rebuild would add a second set to the groups.
    dropButtons();
    for (int i = 0; i < numberOfButtons(); ++i) {
        Button *button = makeButton(i, i == m_destructiveButtonIndex ? destructiveColor : sheetButtonColor, 20);
        button->setBackgroundColor(QColor(248, 248, 248));
        (i == cancelButtonIndex() ? m_cancelGroup : m_group)->addSubview(button);
    }
    layoutSubviews();
}

void ActionSheet::layoutSubviews()
{
    Window *window = hostWindow();
    const QRectF screen = window ? window->bounds() : QRectF(0, 0, 375, 667);
    const double width = screen.width() - 2 * sheetMargin;
    double y = 0;
    if (!m_title.isEmpty()) {
        const QSizeF size = m_titleLabel->sizeThatFits(QSizeF(width - 32, 0));
        // The text is measured 32 narrower than the sheet and given 28 more in height: a text 16
        // high puts the first row at 44.
        y = size.height() + 28;
        m_titleLabel->setFrame(QRectF(0, 0, width, y));
    }
    m_titleLabel->setHidden(m_title.isEmpty());
    const QList<Button *> &buttons = this->buttons();
    const int cancel = cancelButtonIndex();
    for (int i = 0; i < buttons.size(); ++i) {
        if (i == cancel)
            continue;
        // Each row leaves its top half point uncovered, and the group's darker background shows
        // there as a separating line. After a title ending at 44, the first button starts at 44.5.
        buttons.at(i)->setFrame(QRectF(0, y + 0.5, width, rowHeight - 0.5));
        y += rowHeight;
    }
    m_group->setFrame(QRectF(0, 0, width, y));
    m_group->setBackgroundColor(QColor(218, 218, 222));
    double total = y;
    // Without a cancel button, or with an index beyond the buttons built so far, the lower group
    // is hidden and adds no height.
    const bool hasCancel = cancel >= 0 && cancel < buttons.size();
    if (hasCancel) {
        total += sheetMargin;
        buttons.at(cancel)->setFrame(QRectF(0, 0, width, rowHeight));
        m_cancelGroup->setFrame(QRectF(0, total, width, rowHeight));
        total += rowHeight;
    }
    m_cancelGroup->setHidden(!hasCancel);
    // While the sheet rises or falls, the animation owns its place.
    if (state() != State::Dismissing && !Animator::hasAnimations(this))
        setFrame(QRectF(sheetMargin, screen.bottom() - sheetMargin - total, width, total));
}

void ActionSheet::animateAway(const std::function<void(bool)> &done)
{
    // The same distance as the rise, height plus margin, so the sheet ends fully below the
    // screen's edge.
    const QRectF away = frame().translated(0, frame().height() + sheetMargin);
    Animator::animate(animationDuration, [this, away] { setFrame(away); }, done);
}
