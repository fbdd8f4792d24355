/*
 * Edits a signature in a table of two fixed sections: the text view in the first, the choice to
 * share in the second. The opener sets the old signature before the view loads, because
 * viewDidLoad copies it into the text view. actionSave checks the length, trims the text and skips
 * the request when nothing changed; saveSign sends it, announces the new signature and closes the
 * page.
 */
#include "home/screens/PersonalSignEditController.h"

#include "blog/data/HomeNotifications.h"
#include "core/net/CommonErrorResInfo.h"
#include "home/screens/PersonalParts.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/HomtPageManager.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/RestWordCounter.h"

PersonalSignEditController::PersonalSignEditController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("签名内容"));
    setHidesBottomBarWhenPushed(true);
}

PersonalSignEditController::~PersonalSignEditController() = default;

TextView *PersonalSignEditController::tvContent() const
{
    return m_tvContent;
}

Button *PersonalSignEditController::btn2Blog() const
{
    return m_btn2Blog;
}

Label *PersonalSignEditController::lblRestWordCount() const
{
    return m_lblRestWordCount;
}

BarButtonItem *PersonalSignEditController::saveButton() const
{
    return m_saveButton;
}

void PersonalSignEditController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    tableView()->setBackgroundColor(PersonalParts::tableBackground());
    tableView()->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_saveButton = new BarButtonItem(QStringLiteral("保存"), BarButtonItem::Style::Plain, this,
                                     [this](BarButtonItem *) { actionSave(); });
    navigationItem()->setRightBarButtonItem(m_saveButton);

    auto *textRow = new TableViewCell;
    // The table takes the row's height from this frame, through heightForRow of the base class.
    textRow->setFrame(QRectF(0, 0, 375, 150));
    textRow->setSelectionStyle(TableViewCell::SelectionStyle::None);
    m_tvContent = new TextView(QRectF(10, 5, 355, 140));
    m_tvContent->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tvContent->setFont(Font::systemFont(16));
    m_tvContent->setPlaceholder(QStringLiteral("输入签名内容..."));
    m_tvContent->setAccessibilityLabel(title());
    m_tvContent->setText(m_sign);
    TextView::Delegate textDelegate;
    // Covers edits only; the count for the initial text is drawn by viewForFooter, when the label
    // exists.
    textDelegate.didChange = [this](TextView *) { updateCounter(); };
    m_tvContent->setDelegate(this, textDelegate);
    textRow->contentView()->addSubview(m_tvContent);
    addStaticRow(0, textRow);

    Label *caption = nullptr;
    TableViewCell *shareRow = addStaticRow(1, captionRow(QStringLiteral("同步到同事圈"), 44, &caption));
    // captionRow makes captions 120 points wide. This one is widened to end at 295, clear of the
    // button at 331.
    caption->setFrame(QRectF(15, 0, 280, 44));
    m_btn2Blog = new Button(QRectF(331, 7, 30, 30));
    m_btn2Blog->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btn2Blog->setImage(Image::named(QStringLiteral("sign_share_off")));
    m_btn2Blog->setImage(Image::named(QStringLiteral("sign_share_on")), Control::Selected);
    m_btn2Blog->setAccessibilityLabel(QStringLiteral("同步到同事圈"));
    // Sharing is on from the start, so the user has to switch it off.
    m_btn2Blog->setSelected(true);
    // Flips the choice for a tap on the button itself; didSelectRow does the same for the rest of
    // the row.
    m_btn2Blog->addTarget(this, Control::TouchUpInside, [this](Control *) {
        m_btn2Blog->setSelected(!m_btn2Blog->isSelected());
    });
    shareRow->contentView()->addSubview(m_btn2Blog);
}

void PersonalSignEditController::viewDidAppear(bool animated)
{
    StaticTableController::viewDidAppear(animated);
    // Puts the cursor in the text each time the page appears, so typing can start at once.
    if (m_tvContent)
        m_tvContent->becomeFirstResponder();
}

std::optional<double> PersonalSignEditController::heightForHeader(TableView *, int)
{
    return 10.0;
}

std::optional<double> PersonalSignEditController::heightForFooter(TableView *, int section)
{
    // Only the text section has a footer, 44 points high, to hold the counter.
    return section == 0 ? 44.0 : 0.0;
}

View *PersonalSignEditController::viewForFooter(TableView *, int section)
{
    if (section != 0)
        return nullptr;
    Label *counter = nullptr;
    View *footer = RestWordCounter::footer(view()->bounds().width(), &counter);
    // Each call builds a new footer, so the pointer moves on to the latest label, which is filled
    // at once and not left blank until the first edit.
    m_lblRestWordCount = counter;
    updateCounter();
    return footer;
}

void PersonalSignEditController::updateCounter()
{
    // The label is missing until the table has asked for the footer, and both pointers turn null
    // when their views are deleted.
    if (!m_lblRestWordCount || !m_tvContent)
        return;
    // Counts UTF-16 units, not visible characters, so many emoji take two. A length of 28 shows 2
    // left; 33 shows -3 and sets the over-limit flag.
    const qsizetype length = m_tvContent->text().size();
    RestWordCounter::show(m_lblRestWordCount, QStringLiteral("还能输入 %1 字").arg(maxLength - length),
                          length > maxLength);
}

void PersonalSignEditController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    if (indexPath.section == 1 && m_btn2Blog)
        m_btn2Blog->setSelected(!m_btn2Blog->isSelected());
}

void PersonalSignEditController::actionSave()
{
    // Without a text view the old signature stands in, so nothing is treated as typed.
    const QString text = m_tvContent ? m_tvContent->text() : m_sign;
    // Measured before trimming, to agree with the counter: 30 characters and a trailing space make
    // 31 and are refused.
    if (text.size() > maxLength) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("签名内容最多输入%1个字").arg(maxLength));
        return;
    }
    const QString trimmed = StringUtil::trim(text);
    // Nothing changed apart from outer spaces, so the page closes without a request or a
    // notification.
    if (trimmed == m_sign) {
        if (NavigationController *navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    // Keeps a second tap from sending the save again while the first is under way; both callbacks
    // in saveSign enable the button again.
    if (m_saveButton)
        m_saveButton->setEnabled(false);
    // An emptied signature is never shared.
    saveSign(trimmed, !trimmed.isEmpty() && m_btn2Blog && m_btn2Blog->isSelected());
}

void PersonalSignEditController::saveSign(const QString &sign, bool isShareBlog)
{
    // The reply can come after the page was closed and deleted. The callbacks hold this guarded
    // pointer, which is null by then, and not a bare this.
    QPointer<PersonalSignEditController> self(this);
    HomtPageManager::shareInstance()->saveSign(
        sign, isShareBlog,
        [self, sign](RequestOperation *, const ResponseObject &) {
            // The signature is saved whether or not the editor is still open to close.
            NotificationCenter::defaultCenter()->post(PersonalSignChangedNotification, nullptr,
                                                      {{QStringLiteral("sign"), sign}});
            // From here on only the open page is concerned, so a deleted one ends the callback.
            if (!self)
                return;
            if (self->m_saveButton)
                self->m_saveButton->setEnabled(true);
            if (NavigationController *navigation = self->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // Shown even if the page is gone, since the user would otherwise not learn that the
            // save failed.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            // The page stays open with the typed text, ready for another try.
            if (self && self->m_saveButton)
                self->m_saveButton->setEnabled(true);
        });
}
