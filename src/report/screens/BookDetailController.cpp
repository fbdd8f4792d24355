/*
 * Fetches one book's detail and shows it as three table rows whose heights come from text measured
 * at the table's width. loadView builds the table, viewDidLoad connects it to this object, and the
 * first viewWillAppear asks for the detail; until an answer is stored in m_bookDetail the table
 * has no sections. The two config methods serve both heights and cell contents: without a cell
 * they only measure, so a row and its label work from the same numbers. m_couldExpend, set when a
 * folded introduction is put into a cell, decides whether the button toggles and whether a toggled
 * cell is restyled.
 */
#include "report/screens/BookDetailController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "platform/AttributedString.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabelLineSpacing.h"
#include "platform/ui/table/ExpandableTableView.h"
#include "report/data/BookDetailModel.h"
#include "report/data/BookIdentifyModel.h"
#include "report/data/requests/BookDetailReqInfo.h"
#include "report/screens/BookDetailInfoCell.h"
#include "report/screens/BookDetailIntroCell.h"
#include "report/screens/BookDetailRecommendCell.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/list/TableViewHelper.h"

#include <QPointer>
#include <QUrl>

namespace {

constexpr double kBookTextLineSpacing = 5;
constexpr int kFoldedIntroLines = 4;
const QString kBookIntroCaption = QStringLiteral("简介：");

// The introduction, or the recommendation, as its label shows it: its text at 14 points, the
// introduction's caption in grey.
AttributedString bookDetailText(const QString &text, qsizetype captionLength)
{
    // The font goes over the whole text first and the grey over the leading captionLength
    // characters after it; a length of 0 means there is no caption to colour.
    AttributedString styled(text);
    AttributedString::Attributes body;
    body.font = Font::systemFont(14);
    styled.addAttributes(0, text.size(), body);
    if (captionLength > 0) {
        AttributedString::Attributes caption;
        caption.foregroundColor = QColor::fromRgbF(0.48f, 0.48f, 0.48f);
        styled.addAttributes(0, captionLength, caption);
    }
    return styled;
}

// Used both for the visible labels and for the scratch label that measures them. A font or spacing
// changed for one alone would make the measured heights wrong. A lines value of 0 sets no limit.
void styleBookDetailLabel(Label *label, const AttributedString &text, int lines)
{
    label->setFont(Font::systemFont(14));
    LabelLineSpacing::setLineSpacing(label, kBookTextLineSpacing);
    label->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    label->setNumberOfLines(lines);
    label->setAttributedText(text);
}

// How high the text stands with every line shown, at the width.
double measuredBookTextHeight(const AttributedString &text, double width)
{
    // The label is never added to a view; it exists only to be measured. The huge height leaves
    // the width as the only limit on the text.
    Label scratch;
    styleBookDetailLabel(&scratch, text, 0);
    return scratch.sizeThatFits(QSizeF(width, 999999)).height();
}

} // namespace

BookDetailController::BookDetailController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("详情"));
}

BookDetailController::~BookDetailController()
{
    // The table was given this object as data source and delegate, so both are taken back before
    // it goes. The pointer is null if the view was never loaded or has already been destroyed.
    if (m_tableView) {
        m_tableView->setExpandableDataSource(nullptr);
        m_tableView->setExpandableDelegate(nullptr);
    }
}

ExpandableTableView *BookDetailController::tableView() const
{
    return m_tableView;
}

void BookDetailController::loadView()
{
    // The starting size only has to be plausible, as the table's flexible width and height follow
    // the root. Here the table gets 375 - 14 = 361 by 603 - 14 = 589, with a margin of 7 on each
    // side.
    auto *root = new View(QRectF(0, 0, 375, 603));
    m_tableView = new ExpandableTableView(root->bounds().adjusted(7, 7, -7, -7));
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setAccessibilityLabel(QStringLiteral("详情"));
    // cellForRow casts dequeued cells without a check, so each identifier must stay registered
    // with the class it is cast to there.
    m_tableView->registerNib(TableView::nibOfClass<BookDetailInfoCell>(), BookDetailInfoCell::identifier());
    m_tableView->registerNib(TableView::nibOfClass<BookDetailIntroCell>(), BookDetailIntroCell::identifier());
    m_tableView->registerNib(TableView::nibOfClass<BookDetailRecommendCell>(), BookDetailRecommendCell::identifier());
    root->addSubview(m_tableView);
    setView(root);
}

void BookDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(false);
    m_tableView->setExpandableDataSource(this);
    m_tableView->setExpandableDelegate(this);
    m_tableView->setCornerRadius(2);
    setTitle(QStringLiteral("详情"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    view()->setBackgroundColor(QColor::fromRgbF(0.864f, 0.864f, 0.864f));
}

void BookDetailController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_autoGetBookDetail)
        return;
    // Raised before the request and not lowered on failure, so coming back to the screen does not
    // ask again. It is raised even when no book is set, which is why the book has to be there
    // before the first appearance.
    m_autoGetBookDetail = true;
    getBookDetail();
}

void BookDetailController::getBookDetail()
{
    // Does nothing once a detail is held, or while there is no book to ask for. After a failure
    // m_bookDetail is still empty, so a direct call can ask again.
    if (m_bookDetail || !m_bookIdentify)
        return;
    auto request = BookDetailReqInfo::create();
    request->book_id = m_bookIdentify->book_id;
    VXProgressHUD::show();
    // The answer can arrive after the screen is gone, so the callbacks hold a guarded pointer
    // rather than this.
    const QPointer<BookDetailController> self(this);
    request->setSuccBlock([self](RequestOperation *, const ResponseObject &answer) {
        // Comes before the check on self, so the progress display goes away even if the screen no
        // longer exists.
        VXProgressHUD::dismiss();
        if (!self)
            return;
        if (const auto detail = answer.as<BookDetailModel>()) {
            self->m_bookDetail = detail;
            // The table is made in loadView, so the view is asked for before the table is used.
            // The detail is stored first because the reload reads its row count, heights and texts
            // from it.
            self->view();
            self->m_tableView->reloadData();
        }
    });
    request->setErrorBlock([self](RequestOperation *, const ErrorInfoPtr &error) {
        VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        // The message above is shown even without the screen; the empty-list picture needs a table
        // to stand in.
        if (self && self->m_tableView)
            TableViewHelper::showIfNoDataWithImage(self->m_tableView, Image::named(QStringLiteral("cry_icon")), QString());
    });
    request->start();
}

double BookDetailController::configBookIntroCell(BookDetailIntroCell *cell, TableView *tableView, bool expanded,
                                                 bool updateImage)
{
    // A null introduction becomes a single space, while an empty one stays empty; the caption is
    // shown in both cases.
    const QString info = m_bookDetail && !m_bookDetail->info.isNull() ? m_bookDetail->info : QStringLiteral(" ");
    const AttributedString prefix = bookDetailText(kBookIntroCaption, kBookIntroCaption.size());
    const AttributedString full = bookDetailText(kBookIntroCaption + info, kBookIntroCaption.size());
    // Must match the label width that BookDetailIntroCell::layoutSubviews computes, or the text
    // wraps differently from how it was measured. A table 361 wide leaves 361 - 113 - 12 = 236.
    const double width = (tableView ? tableView->bounds().width() : 0) - BookDetailIntroCell::introLeft
                         - BookDetailIntroCell::introRightMargin;
    // The caption alone stands for one line and serves as the unit for the folded height.
    const double lineHeight = measuredBookTextHeight(prefix, width);
    const double fullHeight = measuredBookTextHeight(full, width);
    if (cell) {
        if (updateImage) {
            const QString cover = m_bookDetail ? m_bookDetail->book_img : QString();
            if (cover.isEmpty()) {
                ImageViewLoading::clear(cell->bookImageView());
                cell->bookImageView()->setImage(Image::named(QStringLiteral("picture_book_no")));
            } else {
                ImageViewLoading::setImageWithURL(cell->bookImageView(), QUrl(cover), QStringLiteral("picture_book_no"));
            }
        }
        // Cells are reused, so each of the three branches sets the line limit, height, button
        // visibility and interaction anew. This one leaves m_couldExpend as it was, so an unfolded
        // row can still be folded again.
        if (expanded) {
            styleBookDetailLabel(cell->bookIntroLabel(), full, 0);
            cell->setBookIntroLabelHeightConstraint(fullHeight);
            cell->expandBtn()->setTitle(QStringLiteral("收起"));
            cell->expandBtn()->setHidden(false);
            cell->setUserInteractionEnabled(true);
        } else if (fullHeight > kFoldedIntroLines * lineHeight) {
            // With a line height of 20 the limit is 80: text measuring 100 is folded to a label 80
            // high, while text of exactly 80 goes to the last branch and is shown whole.
            cell->expandBtn()->setTitle(QStringLiteral("展开"));
            cell->expandBtn()->setHidden(false);
            styleBookDetailLabel(cell->bookIntroLabel(), full, kFoldedIntroLines);
            cell->setBookIntroLabelHeightConstraint(kFoldedIntroLines * lineHeight);
            cell->setUserInteractionEnabled(true);
            m_couldExpend = true;
        } else {
            styleBookDetailLabel(cell->bookIntroLabel(), full, 0);
            cell->setBookIntroLabelHeightConstraint(fullHeight);
            // Nothing to unfold: the row does not take taps.
            cell->setUserInteractionEnabled(false);
            cell->expandBtn()->setHidden(true);
            m_couldExpend = false;
        }
        cell->expandBtn()->setAccessibilityLabel(cell->expandBtn()->title());
        // The label is named with the full text, even while only four lines of it are visible.
        cell->bookIntroLabel()->setAccessibilityLabel(full.string());
    }
    // The extra 55 covers the 10 above the label, the gap of 2, the button's 26 and 17 below it.
    // Text measuring 100 gives an unfolded row of 155; folded, the row is 130 for both short and
    // long text.
    return expanded ? fullHeight + 55 : foldedIntroHeight;
}

// Measures the reason at the table's width less the side margins, 361 - 26 = 335 for a table 361
// wide, and gives the label exactly that height.
double BookDetailController::configBookRecommendCell(BookDetailRecommendCell *cell, TableView *tableView)
{
    if (!m_bookDetail)
        return 70;
    const QString reason = m_bookDetail->recommend_reason.isNull() ? QStringLiteral(" ") : m_bookDetail->recommend_reason;
    const AttributedString text = bookDetailText(reason, 0);
    const double width = (tableView ? tableView->bounds().width() : 0) - BookDetailRecommendCell::reasonSideMargins;
    const double height = measuredBookTextHeight(text, width);
    if (cell) {
        styleBookDetailLabel(cell->recommendReasonLabel(), text, 0);
        cell->recommendReasonLabel()->setAccessibilityLabel(reason);
        cell->setRecommendReasonLabelHeightConstraint(height);
    }
    // The reason starts 44 below the row's top, so 70 leaves 26 under it: a reason measuring 40
    // makes a row of 110. Without a detail the answer above is the bare 70.
    return height + 70;
}

// Passing no cell runs the same measuring as filling one, without touching any view or
// m_couldExpend, so it can be called at any time; it answers 0 until the detail is there.
double BookDetailController::caculateBookIntroductionCellHeight(bool expanded)
{
    return m_bookDetail ? configBookIntroCell(nullptr, m_tableView, expanded, false) : 0;
}

double BookDetailController::caculateRecommendCellHeight()
{
    return m_bookDetail ? configBookRecommendCell(nullptr, m_tableView) : 0;
}

int BookDetailController::numberOfSections(ExpandableTableView *)
{
    return m_bookDetail ? 1 : 0;
}

int BookDetailController::numberOfRows(ExpandableTableView *, int)
{
    return m_bookDetail ? 3 : 0;
}

// Reads m_bookDetail without a check in the first row, which holds because numberOfRows answers 0
// until there is a detail.
TableViewCell *BookDetailController::cellForRow(ExpandableTableView *tableView, const IndexPath &indexPath,
                                                bool isExpanded)
{
    switch (indexPath.row) {
    case 0: {
        auto *cell = static_cast<BookDetailInfoCell *>(
            tableView->dequeueReusableCell(BookDetailInfoCell::identifier(), indexPath));
        cell->bookNameLabel()->setText(m_bookDetail->book_name);
        cell->bookAuthorLabel()->setText(QStringLiteral("作者：%1").arg(m_bookDetail->author));
        cell->setAccessibilityLabel(cell->bookNameLabel()->text() + QLatin1Char(' ') + cell->bookAuthorLabel()->text());
        cell->setUserInteractionEnabled(false);
        return cell;
    }
    case 1: {
        auto *cell = static_cast<BookDetailIntroCell *>(
            tableView->dequeueReusableCell(BookDetailIntroCell::identifier(), indexPath));
        // One divided by the screen scale makes the line one device pixel thick: 0.5 at a scale of
        // 2.
        cell->setOnePixelViewHeightConstraint(1.0 / Device::screenScale());
        // The button toggles the row as a tap on it does, also from the keyboard.
        cell->expandBtn()->removeTarget(this, Control::TouchUpInside);
        // A reused cell may still carry the handler from its last use, hence the removal first;
        // two handlers would toggle the row twice on one tap.
        cell->expandBtn()->addTarget(this, Control::TouchUpInside, [this](Control *) {
            if (m_couldExpend)
                m_tableView->toggleRow(IndexPath::forRow(1, 0));
        });
        configBookIntroCell(cell, tableView, isExpanded, true);
        return cell;
    }
    default: {
        auto *cell = static_cast<BookDetailRecommendCell *>(
            tableView->dequeueReusableCell(BookDetailRecommendCell::identifier(), indexPath));
        configBookRecommendCell(cell, tableView);
        cell->setUserInteractionEnabled(false);
        return cell;
    }
    }
}

std::optional<double> BookDetailController::heightForRow(ExpandableTableView *, const IndexPath &indexPath,
                                                         bool isExpanded)
{
    switch (indexPath.row) {
    case 0: return infoRowHeight;
    case 1: return caculateBookIntroductionCellHeight(isExpanded);
    default: return caculateRecommendCellHeight();
    }
}

// Restyles the introduction's cell in place after a toggle, so the button title, line limit and
// label height follow the new state. Other rows, a missing cell and an introduction too short to
// fold are left alone.
void BookDetailController::refoldIntroCell(TableViewCell *cell, const IndexPath &indexPath, bool expanded)
{
    auto *intro = qobject_cast<BookDetailIntroCell *>(cell);
    if (indexPath.row == 1 && intro && m_couldExpend)
        configBookIntroCell(intro, m_tableView, expanded, true);
}

void BookDetailController::expandCell(ExpandableTableView *, TableViewCell *cell, const IndexPath &indexPath)
{
    refoldIntroCell(cell, indexPath, true);
}

void BookDetailController::collapseCell(ExpandableTableView *, TableViewCell *cell, const IndexPath &indexPath)
{
    refoldIntroCell(cell, indexPath, false);
}
