/*
 * Runs a table of three fixed rows: the text, the pictures and the invited names. The cells are
 * built once in viewDidLoad and handed out again by row number, so the text view keeps its content
 * across layouts. Typing passes through shouldChangeText before a change and textDidChange after
 * it, which together hold the length limit. The heights of the two grid rows are asked of their
 * own controllers, so adjustLayout has to follow a change in either grid.
 */
#include "qa/screens/NewQATextController.h"

#include "platform/VXProgressHUD.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/CollectionView.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/NewQASelectedUsersController.h"
#include "toolkit/picker/NewBlogPictureController.h"

NewQATextController::NewQATextController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
    , m_blogPictureController(new NewBlogPictureController(this))
    , m_selectUserController(new NewQASelectedUsersController(this))
{
}

NewQATextController::~NewQATextController() = default;

NewQAController *NewQATextController::qaController() const
{
    return m_qaController;
}

void NewQATextController::setQaController(NewQAController *controller)
{
    m_qaController = controller;
}

TextView *NewQATextController::txBlogText()
{
    // The text view is made in viewDidLoad, so the view is loaded first.
    view();
    return m_txBlogText;
}

void NewQATextController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setAccessibilityLabel(QStringLiteral("问题内容"));

    m_textCell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("NewQATextCell"));
    m_textCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    const double screenHeight = 667;
    // Small screens keep room for the keyboard.
    const double textHeight = screenHeight <= 480 ? textRowHeight - 50 : textRowHeight;
    // Five points stay free above and below: a textHeight of 160 gives a text view 150 high.
    m_txBlogText = new TextView(QRectF(10, 5, 355, textHeight - 10));
    m_txBlogText->setFont(Font::systemFont(16));
    // The placeholder is chosen once, here. isAddNewQuestion and placeHolderString therefore have
    // to be set before the view loads; later changes do not show.
    m_txBlogText->setPlaceholder(isAddNewQuestion ? QStringLiteral("清晰的描述问题，可以更容易获得答案噢 ~")
                                                  : QStringLiteral("请输入添加答案的内容"));
    if (!placeHolderString.isEmpty())
        m_txBlogText->setPlaceholder(placeHolderString);
    m_txBlogText->setAccessibilityLabel(QStringLiteral("内容"));
    TextView::Delegate textDelegate;
    textDelegate.shouldChangeText = [this](TextView *text, const TextRange &range, const QString &replacement) {
        return shouldChangeText(text->text(), replacement, range.length);
    };
    textDelegate.didChange = [this](TextView *) { textDidChange(); };
    m_txBlogText->setDelegate(this, textDelegate);
    m_textCell->contentView()->addSubview(m_txBlogText);

    m_pictureCell = m_blogPictureController->makePictureRow(QStringLiteral("NewQAPictureRow"));

    m_usersCell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("NewQAUsersRow"));
    m_usersCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    View *users = m_selectUserController->view();
    users->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // As wide as its row, as the picture grid.
    users->setFrame(m_usersCell->contentView()->bounds());
    m_usersCell->contentView()->addSubview(users);
}

void NewQATextController::viewDidAppear(bool animated)
{
    TableViewController::viewDidAppear(animated);
    // The keyboard comes up by itself on the first appearance only, not again when the user
    // returns from a screen opened on top.
    if (!m_tookKeyboard && m_txBlogText) {
        m_tookKeyboard = true;
        m_txBlogText->becomeFirstResponder();
    }
}

void NewQATextController::showLimitMessage() const
{
    VXProgressHUD::showErrorNowWithStatus(QStringLiteral("最大输入字符为%1个").arg(maxContentLength));
}

bool NewQATextController::shouldChangeText(const QString &current, const QString &replacement, qsizetype replacedLength)
{
    // Compares what comes in with what goes out. At a limit of 1024 with 1024 units, typing one
    // more (1 > 0) is refused, while typing over one selected unit (1 > 1) passes. A text still
    // below the limit may overshoot it here, as when 10 units are pasted into 1020; textDidChange
    // then cuts it.
    if (maxContentLength > 0 && current.size() >= maxContentLength && replacement.size() > replacedLength) {
        showLimitMessage();
        return false;
    }
    return true;
}

QString NewQATextController::cutToLimit(const QString &text, qsizetype limit)
{
    // A limit of 0 or less means no limit.
    if (limit <= 0 || text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // With a limit of 5 and an emoji whose pair sits at units 4 and 5 (counted from 0), the cut
    // would keep half of it, so only 4 units stay.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

void NewQATextController::textDidChange()
{
    // Marked text is what an input method is still composing, such as pinyin not yet turned into
    // characters. Cutting it would break the composition, so the limit waits for a change that
    // leaves nothing marked.
    if (!m_txBlogText || maxContentLength <= 0 || m_txBlogText->markedTextRange())
        return;
    const QString text = m_txBlogText->text();
    // A text of exactly the limit gets the message but stays whole; only a longer one is cut.
    if (text.size() < maxContentLength)
        return;
    showLimitMessage();
    if (text.size() > maxContentLength) {
        const QString cut = cutToLimit(text, maxContentLength);
        m_txBlogText->setText(cut);
        // Brings the end of the cut text into view through its last 10 units: 1024 units give the
        // range from 1014, and a text of 4 gives 0 to 4 instead of a negative start.
        m_txBlogText->scrollRangeToVisible(TextRange{std::max<qsizetype>(0, cut.size() - 10), std::min<qsizetype>(10, cut.size())});
    }
}

void NewQATextController::adjustLayout()
{
    // The rows take their new heights in place. A reload would hide every row for a moment:
    // the text view would give up the keyboard, and what that moves (the tool bar, the
    // table's frame) would lay the table out again in the middle of the reload, leaving the
    // picture row hidden.
    TableView *table = tableView();
    // The pair encloses no change; it is there to have the table take the heights from
    // heightForRow again.
    table->beginUpdates();
    table->endUpdates();
}

int NewQATextController::numberOfRows(TableView *, int)
{
    return 3;
}

TableViewCell *NewQATextController::cellForRow(TableView *, const IndexPath &indexPath)
{
    switch (indexPath.row) {
    case 0:
        return m_textCell;
    case 1:
        return m_pictureCell;
    default:
        return m_usersCell;
    }
}

std::optional<double> NewQATextController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // The text row is fixed, while the other two follow their content. Without invited colleagues
    // contentHeight is 0, so the third row stays in the table but takes no room.
    switch (indexPath.row) {
    case 0:
        return textRowHeight;
    case 1:
        return m_blogPictureController->contentSize().height();
    case 2:
        return m_selectUserController->contentHeight();
    default:
        return 44.0;
    }
}
