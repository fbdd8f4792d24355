/*
 * Fetches the ranking of one exam and lists it in a table, with the user's own result as a header
 * when the rows leave it out. loadView builds the table, viewDidLoad connects it and starts the
 * request, and the reply leads to showAnswer or, on failure, to hideOwnResult. The rows come from
 * m_examRanks, which showAnswer replaces before it reloads the table. The exam id has to be set
 * before the view loads, since viewDidLoad sends the first request.
 */
#include "exam/screens/MyExamRankController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "coursescreens/screens/ExamNumberText.h"
#include "exam/data/ExamManager.h"
#include "exam/data/MyExamRankResInfo.h"
#include "exam/screens/MyExamRankCell.h"
#include "platform/AttributedString.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewHelper.h"

namespace {
const QString kRankCellId = QStringLiteral("MyExamRankCell");
}

MyExamRankController::MyExamRankController(QObject *parent)
    : ViewController(parent)
{
}

MyExamRankController::~MyExamRankController() = default;

void MyExamRankController::loadView()
{
    m_tableView = new TableView(QRectF(0, 0, 375, 603));
    m_tableView->setAccessibilityLabel(QStringLiteral("排行榜"));
    // cellForRow dequeues by this id and casts to MyExamRankCell without a check, so the class
    // registered here and the cast must stay the same.
    m_tableView->registerNib(TableView::nibOfClass<MyExamRankCell>(), kRankCellId);
    m_tableView->setAllowsSelection(false);
    setView(m_tableView);
}

// Run only while m_vHint is null. The label sits in m_vMyInfo and that in m_vHint, so setting
// m_vHint as the table header brings all three along.
void MyExamRankController::makeHintViews()
{
    m_vHint = new View(QRectF(0, 0, 375, 44));
    m_vMyInfo = new View(QRectF(0, 0, 375, 44));
    m_vMyInfo->setAutoresizingMask(View::FlexibleWidth);
    m_vMyInfo->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f6f6f6")));
    m_lblMyInfo = new Label(QRectF(15, 0, 345, 44));
    m_lblMyInfo->setFont(Font::systemFont(15));
    m_lblMyInfo->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_vMyInfo->addSubview(m_lblMyInfo);
    m_vHint->addSubview(m_vMyInfo);
}

void MyExamRankController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("排行榜"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Nothing has been fetched yet; showAnswer repeats this call after reloading.
    showEmptyHint();
    loadData();
}

void MyExamRankController::showEmptyHint()
{
    TableViewHelper::showIfNoDataWithImage(m_tableView, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

// A readable staff id is first looked for among the rows, and a match means the user is already
// listed. Without a match the place decides: 10 gives false, 11 gives true, and a missing or
// unreadable place converts to 0 and gives false.
bool MyExamRankController::showsOwnResult(const MyExamRankResInfo &answer, const QVariant &staffId)
{
    bool ok = false;
    const qint64 mine = staffId.toLongLong(&ok);
    if (ok && staffId.isValid()) {
        for (const MyExamRankModel::Ptr &row : answer.ranks) {
            // An unreadable id converts to 0, so rowOk keeps such a row from matching a user whose
            // id is 0.
            bool rowOk = false;
            if (row && row->staffId.toLongLong(&rowOk) == mine && rowOk)
                return false;
        }
    }
    return answer.myRank.toLongLong() > 10;
}

void MyExamRankController::loadData()
{
    QPointer<MyExamRankController> self(this);
    // Both callbacks hold the screen weakly, because the reply may arrive after it is gone.
    ExamManager::shareInstance()->fetchExamRank(
        m_examId,
        [self](RequestOperation *, const MyExamRankResInfo::Ptr &answer) {
            if (self && answer)
                self->showAnswer(*answer);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self)
                return;
            // Only the header goes; rows from an earlier answer stay.
            self->hideOwnResult();
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void MyExamRankController::hideOwnResult()
{
    // The table releases the header with the user's result in it; a later answer makes
    // them anew.
    m_tableView->setTableHeaderView(nullptr);
}

void MyExamRankController::showAnswer(const MyExamRankResInfo &answer)
{
    m_examRanks = answer.ranks;
    const UserModel::Ptr user = UserModel::currentUser();
    // Without a current user an invalid id is passed, so the place alone decides.
    if (showsOwnResult(answer, user ? user->staff_id : QVariant())) {
        // A header still on the table is reused; the pointer is null again once the table has
        // deleted it.
        if (!m_vHint)
            makeHintViews();
        const QString score = ExamNumberText::decimalText(answer.bestScore);
        const QString place = ExamNumberText::decimalText(answer.myRank);
        AttributedString text(QStringLiteral("得分%1分  排名%2名").arg(score, place));
        AttributedString::Attributes figure;
        figure.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#fe420f"));
        figure.font = Font::systemFont(15);
        // The score starts behind the two characters "得分". With score 85 and place 12, positions 2
        // and 3 are coloured here, then 9 and 10 for the place.
        text.addAttributes(2, score.size(), figure);
        // After "得分", the score, "分  排名": seven characters ahead of the place.
        text.addAttributes(score.size() + 7, place.size(), figure);
        m_lblMyInfo->setAttributedText(text);
        m_tableView->setTableHeaderView(m_vHint);
    } else {
        hideOwnResult();
    }
    m_tableView->reloadData();
    showEmptyHint();
}

int MyExamRankController::numberOfRows(TableView *, int)
{
    return int(m_examRanks.size());
}

TableViewCell *MyExamRankController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<MyExamRankCell *>(tableView->dequeueReusableCell(kRankCellId, indexPath));
    if (const MyExamRankModel::Ptr &row = m_examRanks.at(indexPath.row))
        cell->setModel(MyExamRankCellModel(*row));
    return cell;
}

std::optional<double> MyExamRankController::heightForRow(TableView *, const IndexPath &)
{
    return MyExamRankCell::rowHeight;
}

TableView *MyExamRankController::tableView() const
{
    return m_tableView;
}

View *MyExamRankController::vHint() const
{
    return m_vHint;
}

View *MyExamRankController::vMyInfo() const
{
    return m_vMyInfo;
}

Label *MyExamRankController::lblMyInfo() const
{
    return m_lblMyInfo;
}
