#include "blog/screens/NewBlogTextController.h"

#include "blog/screens/NewBlogController.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/CollectionView.h"
#include "toolkit/picker/NewBlogPictureController.h"
#include "toolkit/view/RestWordCounter.h"

NewBlogTextController::NewBlogTextController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
    , m_blogPictureController(new NewBlogPictureController(this))
{
}

NewBlogTextController::~NewBlogTextController() = default;

TextView *NewBlogTextController::txBlogText()
{
    view();
    return m_txBlogText;
}

void NewBlogTextController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_textCell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("NewBlogTextCell"));
    m_textCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    m_txBlogText = new TextView(QRectF(10, 5, 355, 190));
    m_txBlogText->setAutoresizingMask(View::FlexibleHeight);
    m_txBlogText->setFont(Font::systemFont(16));
    m_txBlogText->setPlaceholder(QStringLiteral("分享点什么吧..."));
    m_txBlogText->setAccessibilityLabel(QStringLiteral("微博内容"));
    TextView::Delegate textDelegate;
    textDelegate.didChange = [this](TextView *) { updateCounter(); };
    m_txBlogText->setDelegate(this, textDelegate);
    m_textCell->contentView()->addSubview(m_txBlogText);
    m_pictureCell = m_blogPictureController->makePictureRow(QStringLiteral("NewBlogPictureRow"));
}

void NewBlogTextController::viewDidAppear(bool animated)
{
    TableViewController::viewDidAppear(animated);
    if (m_txBlogText)
        m_txBlogText->becomeFirstResponder();
}

void NewBlogTextController::atSomeOne(const StaffModel::Ptr &staff)
{
    if (!staff)
        return;
    TextView *text = txBlogText();
    text->setText(QStringLiteral("%1@%2 ").arg(text->text(), staff->staff_name));
    receivers.append(Receiver::make(staff->account_id, staff->account_name));
    updateCounter();
}

void NewBlogTextController::adjustLayout()
{
    // The rows take their new heights in place. A reload would hide every row for a moment:
    // the text view would give up the keyboard, and what that moves (the tool bar, the
    // table's frame) would lay the table out again in the middle of the reload, leaving the
    // picture row hidden.
    TableView *table = tableView();
    table->beginUpdates();
    table->endUpdates();
}

void NewBlogTextController::updateCounter()
{
    if (!m_lblRestWordCount || !m_txBlogText)
        return;
    const qsizetype length = m_txBlogText->text().size();
    RestWordCounter::show(m_lblRestWordCount, QStringLiteral("%1字").arg(maxLength - length), length > maxLength);
}

int NewBlogTextController::numberOfSections(TableView *)
{
    return 2;
}

int NewBlogTextController::numberOfRows(TableView *, int)
{
    return 1;
}

TableViewCell *NewBlogTextController::cellForRow(TableView *, const IndexPath &indexPath)
{
    return indexPath.section == 0 ? m_textCell : m_pictureCell;
}

std::optional<double> NewBlogTextController::heightForRow(TableView *, const IndexPath &indexPath)
{
    if (indexPath.section == 0)
        return m_blogPictureController->arrayOfPictures().isEmpty() ? 200.0 : 115.0;
    if (indexPath.section == 1)
        return m_blogPictureController->contentSize().height();
    return 44.0;
}

std::optional<double> NewBlogTextController::heightForFooter(TableView *, int section)
{
    return section == 0 ? 44.0 : 0.0;
}

View *NewBlogTextController::viewForFooter(TableView *, int section)
{
    if (section != 0)
        return nullptr;
    Label *counter = nullptr;
    View *footer = RestWordCounter::footer(view()->bounds().width(), &counter);
    m_lblRestWordCount = counter;
    updateCounter();
    return footer;
}

NewBlogController *NewBlogTextController::blogcontroller() const
{
    return m_blogcontroller;
}

Label *NewBlogTextController::lblRestWordCount() const
{
    return m_lblRestWordCount;
}

void NewBlogTextController::setBlogcontroller(NewBlogController *controller)
{
    m_blogcontroller = controller;
}
