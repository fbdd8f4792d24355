/*
 * Builds a centred panel with a title above a table of texts, one row per item, and reports the
 * row the user picks. loadView makes the views at provisional sizes; viewDidLoad then sizes them
 * to the items, so the items and the title have to be set before the view loads. A pick first
 * claims the closing state, then fades the dim, and the close and the delegate call wait for the
 * end of that fade.
 */
#include "toolkit/dialog/ChooseViewController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/view/ViewRoundCorner.h"

namespace {

constexpr double choicePanelWidth = 280;
constexpr double titleHeight = 45;
const QString choiceCellIdentifier = QStringLiteral("Cell");

} // namespace

ChooseViewController::ChooseViewController(QObject *parent)
    : MaskController(parent)
{
    setTapBackgroundToDismiss(true);
}

ChooseViewController::~ChooseViewController() = default;

Label *ChooseViewController::lblTitle() const
{
    return m_lblTitle;
}

TableView *ChooseViewController::tvContent() const
{
    return m_tvContent;
}

void ChooseViewController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    View *panel = DialogParts::panel(QRectF((screen.width() - choicePanelWidth) / 2, 160, choicePanelWidth, 200));
    panel->setCornerRadius(0);
    m_lblTitle = DialogParts::label(QRectF(0, 0, choicePanelWidth, titleHeight), QStringLiteral("请选择"), 17, true);
    m_lblTitle->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f5f5f5")));
    // The table starts one point above the title's lower edge, so the two overlap; viewDidLoad
    // takes that point off the panel's height again.
    m_tvContent = new TableView(QRectF(0, titleHeight - 1, choicePanelWidth, 155));
    m_tvContent->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tvContent->setScrollEnabled(false);
    panel->addSubview(m_lblTitle);
    panel->addSubview(m_tvContent);
    root->addSubview(panel);
    setView(root);
    setDialogView(panel);
}

void ChooseViewController::viewDidLoad()
{
    MaskController::viewDidLoad();
    background();
    View *panel = dialogView();
    const double tableHeight = rowHeight * double(m_items.size());
    ViewMetrics::setHeight(m_tvContent, tableHeight);
    // Three items give a table of 3 * 44 = 132 and a panel of 132 + 45 - 1 = 176.
    ViewMetrics::setHeight(panel, tableHeight + ViewMetrics::height(m_lblTitle) - 1);
    // The panel stays in the middle whatever its height.
    ViewMetrics::setCenterY(panel, view()->bounds().center().y());
    ViewRoundCorner::enableRoundCornerWithRectCorner(panel, ViewRoundCorner::AllCorners, 5);
    // A title that was never set is null and keeps the default text; an empty string that is not
    // null replaces it.
    if (!m_chooseTitle.isNull())
        m_lblTitle->setText(m_chooseTitle);
    m_tvContent->setDelegate(static_cast<TableViewDelegate *>(this));
    m_tvContent->setDataSource(this);
}

int ChooseViewController::numberOfRows(TableView *, int)
{
    return int(m_items.size());
}

TableViewCell *ChooseViewController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    TableViewCell *cell = tableView->dequeueReusableCell(choiceCellIdentifier);
    if (!cell) {
        cell = new TableViewCell(TableViewCell::CellStyle::Default, choiceCellIdentifier);
        const double width = tableView->bounds().width();
        ViewMetrics::setWidth(cell, width);
        cell->textLabel()->setFont(Font::systemFont(15));
        cell->textLabel()->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
        ViewMetrics::setLeft(cell->textLabel(), 15);
        // The line takes the last point of the 44-point row and leaves 8 at either side: 264 wide
        // in a 280 table. It is added only to a new cell, so a reused one does not collect further
        // lines.
        auto *dotted = new View(QRectF(8, 43, width - 16, 1));
        dotted->setBackgroundPattern(Image::named(QStringLiteral("line_dotted")));
        cell->contentView()->addSubview(dotted);
    }
    // Set on both paths, because a reused cell still shows the text of its former row. A row
    // outside the list gives an empty text.
    cell->textLabel()->setText(m_items.value(indexPath.row));
    return cell;
}

// Must agree with the height viewDidLoad multiplies by the item count: the table does not scroll,
// so taller rows would be cut off.
std::optional<double> ChooseViewController::heightForRow(TableView *, const IndexPath &)
{
    return rowHeight;
}

void ChooseViewController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    // When the closing state is refused, nothing is faded or reported, which keeps a second tap
    // from answering twice.
    if (!startClosing())
        return;
    // Copied because the completion runs after this call, when the index path reference may no
    // longer be valid.
    const qint64 row = indexPath.row;
    View *dim = background();
    QPointer<ChooseViewController> self(this);
    Animator::animate(fadeDuration, [dim] { dim->setAlpha(0); }, [self, row](bool) {
        // The controller may be gone, or no longer closing, by the time the fade ends; then there
        // is no answer to give.
        if (!self || !self->isClosing())
            return;
        self->closeMask();
        if (ChooseViewControllerDelegate *delegate = self->delegate())
            delegate->didSelectInChooseViewController(self, row);
    });
}

bool ChooseViewController::backgroundTapShouldReceiveTouch(const Touch &touch)
{
    View *panel = dialogView();
    // With no panel or no touched view the tap counts as one on the background.
    return !(panel && touch.view && touch.view->isDescendantOfView(panel));
}
