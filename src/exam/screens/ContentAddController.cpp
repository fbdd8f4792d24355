/*
 * Lays out the composer as a table of two fixed rows, the text box above the picture grid. The
 * picture controller exists from construction, while the text box and both cells are built when
 * the view loads. Row heights are worked out from the current pictures, so adjustLayout has to run
 * after the pictures change.
 */
#include "exam/screens/ContentAddController.h"

#include "exam/screens/AddController.h"
#include "exam/screens/ImageAddController.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/TableView.h"

ContentAddController::ContentAddController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
    , m_imageAddController(new ImageAddController(this))
{
}

ContentAddController::~ContentAddController() = default;

AddController *ContentAddController::addController() const
{
    return m_addController;
}

void ContentAddController::setAddController(AddController *controller)
{
    m_addController = controller;
}

TextView *ContentAddController::txContent()
{
    // The text box is made in viewDidLoad, so asking for the view first makes it available before
    // the page is shown.
    view();
    return m_txContent;
}

void ContentAddController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_textCell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("ContentAddTextCell"));
    m_textCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // Leaves 10 on each side of a 375 wide row and 5 above and below in the 200 high one.
    m_txContent = new TextView(QRectF(10, 5, 355, 190));
    m_txContent->setAutoresizingMask(View::FlexibleHeight);
    m_txContent->setFont(Font::systemFont(16));
    m_txContent->setPlaceholder(QStringLiteral("记录下您的学习成果吧..."));
    m_txContent->setAccessibilityLabel(QStringLiteral("记录内容"));
    m_textCell->contentView()->addSubview(m_txContent);
    m_pictureCell = m_imageAddController->makePictureRow(QStringLiteral("ContentAddPictureCell"));
}

void ContentAddController::viewDidAppear(bool animated)
{
    TableViewController::viewDidAppear(animated);
    if (m_txContent)
        m_txContent->becomeFirstResponder();
}

void ContentAddController::adjustLayout()
{
    // Reloading asks for the heights again and gets the same two cells back, so the typed text
    // survives.
    tableView()->reloadData();
}

int ContentAddController::numberOfSections(TableView *)
{
    return 2;
}

int ContentAddController::numberOfRows(TableView *, int)
{
    return 1;
}

TableViewCell *ContentAddController::cellForRow(TableView *, const IndexPath &indexPath)
{
    return indexPath.section == 0 ? m_textCell : m_pictureCell;
}

std::optional<double> ContentAddController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // With no pictures the text row takes 200; from the first picture on it shrinks to 115 to make
    // room for the grid.
    if (indexPath.section == 0)
        return m_imageAddController->arrayOfPictures().isEmpty() ? 200.0 : 115.0;
    if (indexPath.section == 1)
        return m_imageAddController->contentSize().height();
    return 44.0;
}
