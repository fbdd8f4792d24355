/*
 * Builds a fixed list of four cells once, when the view loads, and afterwards changes only the
 * visibility of their red dots. Each appearance asks the shared manager for the new-message flags,
 * and showFlags turns the answer into shown or hidden dots. A tap configures a message page or a
 * tab page and pushes it through TaskPages. The entry table, the dot pointers and the Row enum are
 * tied together by row number alone.
 */
#include "home/screens/AnnouncementHomeController.h"

#include "core/net/CommonErrorResInfo.h"
#include "home/screens/AnnouncementTabController.h"
#include "home/screens/TaskPages.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/MessageController.h"
#include "toolkit/color/AppColor.h"
#include "training/data/AnnouncementManager.h"
#include "training/data/HasNewMsgModel.h"

namespace {

// The fixed frames in the cell are centred on this height: the picture takes 15 + 24 + 15 = 54 and
// the dot 23 + 8 + 23 = 54.
constexpr double kAnnouncementHomeRowHeight = 54;

struct AnnouncementHomeEntry
{
    const char *title;
    const char *picture;
};

// The order has to match the Row enum and the dots array in viewDidLoad. Index 2, for instance, is
// "企业公告", EnterpriseRow and m_vEnterpriseNewMessage; moving one entry alone would give a row the
// wrong dot and the wrong page.
const AnnouncementHomeEntry kAnnouncementHomeEntries[] = {
    {"等我回答", "msg_wait_answer"},
    {"问答消息", "msg_qa_message"},
    {"企业公告", "msg_enterprise_notice"},
    {"系统消息", "msg_system_message"},
};

// A row of the centre: the kind's picture and name, and its red dot at the right, hidden.
TableViewCell *announcementHomeEntryCell(const AnnouncementHomeEntry &entry, View **dot)
{
    // Made directly instead of being dequeued, so a row keeps its own cell and the dot pointer
    // handed back stays tied to that row.
    auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("AnnouncementHomeEntry"));
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    View *content = cell->contentView();
    auto *picture = new ImageView(QRectF(15, 15, 24, 24));
    picture->setImage(Image::named(QString::fromUtf8(entry.picture)));
    picture->setContentMode(View::ContentMode::ScaleAspectFit);
    auto *title = new Label(QRectF(52, 15, 200, 24));
    title->setText(QString::fromUtf8(entry.title));
    title->setFont(Font::systemFont(16));
    title->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    *dot = new View(QRectF(320, 23, 8, 8));
    (*dot)->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f25a4a")));
    (*dot)->setCornerRadius(4);
    (*dot)->setHidden(true);
    (*dot)->setAccessibilityLabel(QStringLiteral("新消息"));
    content->addSubview(picture);
    content->addSubview(title);
    content->addSubview(*dot);
    return cell;
}

} // namespace

AnnouncementHomeController::AnnouncementHomeController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("消息中心"));
}

AnnouncementHomeController::~AnnouncementHomeController() = default;

void AnnouncementHomeController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // Until this is set, checkHasNewMessage returns without asking.
    m_announcementMgr = AnnouncementManager::shareInstance();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setAccessibilityLabel(QStringLiteral("消息中心"));
    // Addresses of the members in row order, so the loop can store each new dot in its own member.
    QPointer<View> *dots[] = {&m_vWaitMyAnswer, &m_vQANewMessage, &m_vEnterpriseNewMessage, &m_vSystemNewMessage};
    for (int row = 0; row < 4; ++row) {
        View *dot = nullptr;
        m_rows.append(announcementHomeEntryCell(kAnnouncementHomeEntries[row], &dot));
        *dots[row] = dot;
    }
}

void AnnouncementHomeController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    checkHasNewMessage();
}

void AnnouncementHomeController::checkHasNewMessage()
{
    if (!m_announcementMgr)
        return;
    // The answer may arrive after the page is gone; the weak pointer lets it be dropped.
    const QPointer<AnnouncementHomeController> self(this);
    m_announcementMgr->checkHasNewMessage(
        [self](const std::shared_ptr<HasNewMsgModel> &flags) {
            if (self && flags)
                self->showFlags(*flags);
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // Uses nothing of the page, so the message appears even if the page has been closed
            // meanwhile. Without an error object the text is empty.
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void AnnouncementHomeController::showFlags(const HasNewMsgModel &flags)
{
    // Pairs each dot with its flag. Both outcomes are applied, so a flag that has become false
    // hides a dot shown earlier.
    const std::pair<View *, bool> dots[] = {
        {m_vWaitMyAnswer, flags.to_answer_msg},
        {m_vQANewMessage, flags.qa_msg},
        {m_vEnterpriseNewMessage, flags.announcement_msg},
        {m_vSystemNewMessage, flags.system_msg},
    };
    for (const auto &[dot, shown] : dots) {
        // The dots are null before the view is loaded and after their cells are deleted.
        if (dot)
            dot->setHidden(!shown);
    }
}

int AnnouncementHomeController::numberOfRows(TableView *, int)
{
    return int(m_rows.size());
}

TableViewCell *AnnouncementHomeController::cellForRow(TableView *, const IndexPath &indexPath)
{
    // A row outside the list gives a null pointer instead of an out-of-range access.
    return m_rows.value(indexPath.row);
}

std::optional<double> AnnouncementHomeController::heightForRow(TableView *, const IndexPath &)
{
    return kAnnouncementHomeRowHeight;
}

void AnnouncementHomeController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    if (indexPath.section != 0)
        return;
    switch (indexPath.row) {
    case WaitMyAnswerRow:
    case QAMessageRow: {
        MessageController *messages = MessageController::loadFromSB();
        // Both question rows open the same kind of page and differ in type and title: row 0 sets
        // messageType 4, row 1 sets 0, and status is 1 for both.
        const bool waiting = indexPath.row == WaitMyAnswerRow;
        messages->messageType = waiting ? 4 : 0;
        messages->status = 1;
        messages->setTitle(waiting ? QStringLiteral("等我回答") : QStringLiteral("问答消息"));
        TaskPages::push(this, messages, true);
        break;
    }
    case EnterpriseRow:
    case SystemRow: {
        AnnouncementTabController *tabs = AnnouncementTabController::loadFromSB();
        tabs->openOnTab(indexPath.row == EnterpriseRow ? AnnouncementTabController::AnnouncementTab
                                                       : AnnouncementTabController::TodoTab);
        TaskPages::push(this, tabs, true);
        break;
    }
    default:
        break;
    }
}
