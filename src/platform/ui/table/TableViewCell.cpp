/*
 * Builds one table row, lays it out, and reports touches on it to the table that shows it. Most
 * setters record state, add or drop a subview and ask for layout; layoutSubviews then gives the
 * edges to the controls and the rest to the content view, where layoutStandardViews places image
 * and labels. Selection and highlight go through updateSelectionLook instead. Taps decide nothing
 * here: the controls and touch handlers pass them to m_tableView, which calls back to change the
 * row's state.
 */
#include "platform/ui/table/TableViewCell.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewSlot.h"
#include "platform/ui/table/TableView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Used on both sides of the row: before the image or text, between the two, after the text, and
// right of the accessory.
constexpr double margin = 15;
const QColor selectionGrey(217, 217, 217);
const QColor deleteRed(252, 61, 57);

// The standard accessories, drawn; the detail kinds take taps.
class AccessoryGlyph final : public Control
{
public:
    AccessoryGlyph(TableViewCell::AccessoryType type, const QSizeF &size)
        : Control(QRectF(QPointF(), size))
        , m_type(type)
    {
        const bool tappable = type == TableViewCell::AccessoryType::DetailButton
            || type == TableViewCell::AccessoryType::DetailDisclosureButton;
        setUserInteractionEnabled(tappable);
        // An arrow or a tick says what its row does or is: it is read as part of the row,
        // not as a button of its own. The detail kinds are buttons a person presses, and a
        // screen reader needs their name as much as a person needs the drawn "i".
        if (!tappable)
            AccessibleViews::markAsDecoration(this);
        else
            setAccessibilityLabel(QStringLiteral("详情"));
    }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        using Type = TableViewCell::AccessoryType;
        const QColor grey(199, 199, 204);
        const QColor tint = tintColor();
        painter.setBrush(Qt::NoBrush);
        // The points lie 1 inside the area to leave room for half of the pen's width of 2.
        auto chevron = [&painter, &grey](const QRectF &area) {
            QPainterPath path;
            path.moveTo(area.left() + 1, area.top() + 1);
            path.lineTo(area.right() - 1, area.center().y());
            path.lineTo(area.left() + 1, area.bottom() - 1);
            painter.setPen(QPen(grey, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawPath(path);
        };
        auto info = [&painter, &tint](const QRectF &area) {
            painter.setPen(QPen(tint, 1));
            // A pen 1 wide is centred on the outline, so moving it in by 0.5 keeps the ring within
            // the area.
            painter.drawEllipse(area.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setFont(Font::systemFont(area.height() * 0.7));
            painter.drawText(area, Qt::AlignCenter, QStringLiteral("i"));
        };
        switch (m_type) {
        case Type::DisclosureIndicator:
            chevron(rect);
            break;
        case Type::Checkmark: {
            QPainterPath path;
            path.moveTo(rect.left() + 1, rect.center().y());
            path.lineTo(rect.left() + rect.width() * 0.38, rect.bottom() - 1);
            path.lineTo(rect.right() - 1, rect.top() + 1);
            painter.setPen(QPen(tint, 2));
            painter.drawPath(path);
            break;
        }
        case Type::DetailButton:
            info(rect);
            break;
        case Type::DetailDisclosureButton:
            // The circle takes a square as wide as the glyph is high. In a 40 by 22 glyph it
            // covers 0 to 22 and the arrow 32 to 40, which leaves the gap of 10 counted in
            // standardAccessorySize; change the two together.
            info(QRectF(rect.left(), rect.top(), rect.height(), rect.height()));
            chevron(QRectF(rect.right() - 8, rect.center().y() - 6.5, 8, 13));
            break;
        case Type::None:
            break;
        }
    }

private:
    TableViewCell::AccessoryType m_type;
};

// The red round control at the left of a row being edited.
class DeleteControl final : public Button
{
public:
    DeleteControl()
        : Button(QRectF(0, 0, TableViewCell::editingIndent, TableViewCell::defaultHeight))
    {
    }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        // In a control of 38 by 44 the circle spans 8 to 30 across and 11 to 33 down; the bar, 12
        // wide from 13 to 25, shares its centre at 19.
        const QRectF circle(rect.center().x() - 11, rect.center().y() - 11, 22, 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(deleteRed);
        painter.drawEllipse(circle);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(circle.left() + 5, circle.center().y() - 1, 12, 2));
    }
};

} // namespace

TableViewCell::TableViewCell(CellStyle style, const QString &reuseIdentifier)
    : View(QRectF(0, 0, defaultWidth, defaultHeight))
    , m_style(style)
    , m_reuseIdentifier(reuseIdentifier)
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    // The only subview made up front, and the only one held by a raw pointer and used without a
    // null check: it must live as long as the cell.
    m_contentView = new View(bounds());
    m_contentView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    addSubview(m_contentView);
}

TableViewCell::~TableViewCell() = default;

TableView *TableViewCell::tableView() const
{
    return m_tableView;
}

Button *TableViewCell::deleteControl() const
{
    return m_deleteControl;
}

Button *TableViewCell::deleteConfirmationButton() const
{
    return m_deleteButton;
}

// Asking for the label creates it, so code that only wants to know whether there is one tests
// m_textLabel, as layoutStandardViews does. It has no useful frame until the layout requested here
// has run.
Label *TableViewCell::textLabel()
{
    if (!m_textLabel) {
        m_textLabel = new Label;
        m_textLabel->setFont(Font::systemFont(17));
        m_contentView->addSubview(m_textLabel);
        setNeedsLayout();
    }
    return m_textLabel;
}

// Font, colour and alignment are chosen once, when the label is made, from the style given to the
// constructor. Callers must expect null in the default style.
Label *TableViewCell::detailTextLabel()
{
    if (m_style == CellStyle::Default)
        return nullptr;
    if (!m_detailLabel) {
        m_detailLabel = new Label;
        if (m_style == CellStyle::Subtitle) {
            m_detailLabel->setFont(Font::systemFont(12));
            m_detailLabel->setTextColor(Qt::black);
        } else {
            m_detailLabel->setFont(Font::systemFont(17));
            m_detailLabel->setTextColor(QColor(142, 142, 147));
            if (m_style == CellStyle::Value1)
                m_detailLabel->setTextAlignment(Qt::AlignRight);
        }
        m_contentView->addSubview(m_detailLabel);
        setNeedsLayout();
    }
    return m_detailLabel;
}

ImageView *TableViewCell::imageView()
{
    if (!m_imageView) {
        m_imageView = new ImageView;
        m_imageView->setContentMode(ContentMode::Center);
        // Index 0 puts the image behind labels and subclass views that were added before it.
        m_contentView->insertSubview(m_imageView, 0);
        setNeedsLayout();
    }
    return m_imageView;
}

// Reads m_accessoryType rather than a parameter, so setAccessoryType must store the new type
// before it calls this.
QSizeF TableViewCell::standardAccessorySize() const
{
    switch (m_accessoryType) {
    case AccessoryType::DisclosureIndicator:
        return QSizeF(8, 13);
    case AccessoryType::Checkmark:
        return QSizeF(14, 11);
    case AccessoryType::DetailButton:
        return QSizeF(22, 22);
    case AccessoryType::DetailDisclosureButton:
        return QSizeF(22 + 10 + 8, 22);
    case AccessoryType::None:
        break;
    }
    return QSizeF();
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    // The same type is a no-op only while its glyph exists. If the glyph was deleted elsewhere,
    // the QPointer is null and setting the type again makes a new one.
    if (type == m_accessoryType && (m_standardAccessory || type == AccessoryType::None))
        return;
    m_accessoryType = type;
    if (m_standardAccessory) {
        m_standardAccessory->removeFromSuperviewAndRelease();
        m_standardAccessory = nullptr;
    }
    if (type != AccessoryType::None) {
        auto *glyph = new AccessoryGlyph(type, standardAccessorySize());
        // The handler holds a QPointer instead of this, so it does nothing once the cell is gone.
        // The delete control and the confirmation button use the same pattern.
        const QPointer<TableViewCell> self(this);
        glyph->addTarget(this, Control::TouchUpInside, [self](Control *) {
            if (self && self->m_tableView)
                self->m_tableView->accessoryTapped(self);
        });
        m_standardAccessory = glyph;
        addSubview(glyph);
        // The glyph is made even while a custom view replaces it, ready to be shown when that view
        // is taken away.
        glyph->setHidden(m_accessoryView != nullptr);
    }
    setNeedsLayout();
}

// Passing null brings the standard glyph back, since it was only hidden and not deleted.
void TableViewCell::setAccessoryView(View *view)
{
    if (!ViewSlot::replace(m_accessoryView, view))
        return;
    if (view)
        addSubview(view);
    if (m_standardAccessory)
        m_standardAccessory->setHidden(view != nullptr);
    setNeedsLayout();
}

// A custom view wins over the standard glyph. The size comes from the accessory's own bounds, so a
// custom view must be sized by its caller; with zero size the result is a null rectangle, which
// layoutSubviews treats as no accessory. For an 8 by 13 arrow in a 320 by 44 row, x is 320 - 15 -
// 8 = 297 and y is (44 - 13) / 2 = 15.5.
QRectF TableViewCell::accessoryFrame() const
{
    const View *accessory = m_accessoryView ? m_accessoryView.data() : m_standardAccessory.data();
    if (!accessory || (m_editing && m_editingStyle != EditingStyle::None))
        return QRectF();
    const QSizeF size = accessory->bounds().size();
    return QRectF(bounds().width() - margin - size.width(), (bounds().height() - size.height()) / 2, size.width(),
                  size.height());
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    updateSelectionLook();
}

// The animation flag is ignored: the look changes at once. The same holds for setHighlighted and
// setEditing.
void TableViewCell::setSelected(bool selected, bool)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    updateSelectionLook();
}

void TableViewCell::updateSelectionLook()
{
    // Only None matters here; the other selection styles all show the same background view.
    const bool shows = (m_selected || m_highlighted) && m_selectionStyle != SelectionStyle::None;
    if (shows) {
        // The getter makes the view on first use, and its setter calls back into this method. That
        // nested call ends because the slot is filled by then.
        View *selected = selectedBackgroundView();
        selected->setFrame(bounds());
        selected->setHidden(false);
        // The order matters: the selected background goes to the back first and the plain one
        // after it, so the plain one ends up lowest and does not cover the selection.
        sendSubviewToBack(selected);
        if (m_backgroundView)
            sendSubviewToBack(m_backgroundView);
    } else if (m_selectedBackgroundView) {
        m_selectedBackgroundView->setHidden(true);
    }
}

void TableViewCell::setIndentationLevel(int level)
{
    m_indentationLevel = std::max(0, level);
    setNeedsLayout();
}

void TableViewCell::setIndentationWidth(double width)
{
    m_indentationWidth = std::max(0.0, width);
    setNeedsLayout();
}

void TableViewCell::setBackgroundView(View *view)
{
    ViewSlot::replaceFilling(this, m_backgroundView, view, 0);
}

View *TableViewCell::selectedBackgroundView()
{
    if (!m_selectedBackgroundView) {
        auto *view = new View(bounds());
        view->setBackgroundColor(selectionGrey);
        view->setHidden(true);
        setSelectedBackgroundView(view);
    }
    return m_selectedBackgroundView;
}

void TableViewCell::setSelectedBackgroundView(View *view)
{
    // Index 1 places the view just above an existing background view; without one it goes to the
    // very back.
    if (!ViewSlot::replaceFilling(this, m_selectedBackgroundView, view, m_backgroundView ? 1 : 0))
        return;
    // Hidden first, then shown again by updateSelectionLook if the row is selected or highlighted
    // at this moment.
    view->setHidden(true);
    updateSelectionLook();
}

void TableViewCell::setEditing(bool editing, bool)
{
    if (editing == m_editing)
        return;
    // Stored before the confirmation is withdrawn, because that call lays the row out at once and
    // the layout reads m_editing.
    m_editing = editing;
    if (!editing && m_showsDeleteConfirmation)
        setShowsDeleteConfirmation(false, QString());
    if (editing && m_editingStyle == EditingStyle::Delete) {
        if (!m_deleteControl) {
            auto *control = new DeleteControl;
            const QPointer<TableViewCell> self(this);
            control->addTarget(this, Control::TouchUpInside, [self](Control *) {
                if (self && self->m_tableView)
                    self->m_tableView->deleteControlTapped(self);
            });
            m_deleteControl = control;
            addSubview(control);
        }
    } else if (m_deleteControl) {
        m_deleteControl->removeFromSuperviewAndRelease();
        m_deleteControl = nullptr;
    }
    // Laid out before returning, so the frames already match the new state.
    setNeedsLayout();
    layoutIfNeeded();
}

// The style is stored first because setEditing reads it when it builds the control. As setEditing
// ignores an unchanged flag, a row already editing is switched off and on again: going from None
// to Delete would otherwise never create the delete control. The switch off also withdraws a
// confirmation that is showing.
void TableViewCell::setEditingState(bool editing, EditingStyle style, bool indents)
{
    const bool changed = style != m_editingStyle || indents != m_indentsWhileEditing;
    m_editingStyle = style;
    m_indentsWhileEditing = indents;
    if (changed && m_editing) {
        // Rebuild the controls for the new style.
        setEditing(false);
    }
    setEditing(editing);
}

void TableViewCell::setShowsDeleteConfirmation(bool shows, const QString &title)
{
    // While the button is showing, a second call with another title changes nothing; hide it first
    // to change the title.
    if (shows == m_showsDeleteConfirmation)
        return;
    m_showsDeleteConfirmation = shows;
    if (shows) {
        auto *button = new Button;
        button->setBackgroundColor(deleteRed);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->titleLabel()->setFont(Font::systemFont(17));
        const QPointer<TableViewCell> self(this);
        button->addTarget(this, Control::TouchUpInside, [self](Control *) {
            if (self && self->m_tableView)
                self->m_tableView->deleteConfirmed(self);
        });
        m_deleteButton = button;
        addSubview(button);
    } else if (m_deleteButton) {
        m_deleteButton->removeFromSuperviewAndRelease();
        m_deleteButton = nullptr;
    }
    setNeedsLayout();
    layoutIfNeeded();
}

// Sets the frame here as well as in layoutSubviews, so a new colour or inset shows without a
// layout pass; the stored inset serves later resizes. With an inset of 15 in a 320 by 44 row the
// line starts at (15, 43) and is 305 wide. An inset wider than the row gives width 0.
void TableViewCell::setSeparator(SeparatorStyle style, const QColor &color, double leftInset)
{
    m_separatorStyle = style;
    m_separatorColor = color;
    m_separatorInset = leftInset;
    if (style == SeparatorStyle::None) {
        if (m_separator)
            m_separator->setHidden(true);
        return;
    }
    if (!m_separator) {
        m_separator = new View;
        addSubview(m_separator);
    }
    m_separator->setHidden(false);
    m_separator->setBackgroundColor(color);
    const double height = bounds().height();
    m_separator->setFrame(QRectF(leftInset, height - 1, std::max(0.0, bounds().width() - leftInset), 1));
    // Subviews added later, such as an accessory, would otherwise lie over the line.
    bringSubviewToFront(m_separator);
}

// The table is not owned. The QPointer turns null if the table is deleted first, which is why each
// use tests it.
void TableViewCell::attachToTable(TableView *table)
{
    m_tableView = table;
}

// Resets only touch, highlight, selection and the delete confirmation. Texts, image, accessory and
// indentation keep the values of the former row, so whoever fills the cell must set them each
// time.
void TableViewCell::prepareForReuse()
{
    // An end or cancel that still arrives for the old touch is then no longer reported to the
    // table.
    m_touching = false;
    setHighlighted(false);
    setSelected(false);
    if (m_showsDeleteConfirmation)
        setShowsDeleteConfirmation(false, QString());
}

// Narrows the row from both edges and gives the content view what is left. In a 320 wide row with
// an arrow, the arrow starts at 297 and the content ends 10 before it, at 287. While editing with
// the delete style and indent, the accessory is hidden and the content runs from 38 to 320.
void TableViewCell::layoutSubviews()
{
    const QRectF b = bounds();
    const bool editingControls = m_editing && m_editingStyle != EditingStyle::None;
    double left = 0;
    if (editingControls && m_indentsWhileEditing)
        left = editingIndent;
    double right = b.width();
    if (m_showsDeleteConfirmation && m_deleteButton) {
        // The title gets 30 of extra width, with 82 as the least: a title 34 wide gives 64 and so
        // 82, one 70 wide gives 100.
        const double width = std::max(82.0, m_deleteButton->sizeThatFits(QSizeF()).width() + 30);
        m_deleteButton->setFrame(QRectF(b.width() - width, 0, width, b.height()));
        right = b.width() - width;
    }
    if (m_deleteControl)
        m_deleteControl->setFrame(QRectF(0, 0, editingIndent, b.height()));

    View *accessory = m_accessoryView ? m_accessoryView.data() : m_standardAccessory.data();
    if (accessory) {
        const QRectF frame = accessoryFrame();
        // Each layout sets this again, so hiding a custom accessory from outside does not last;
        // remove it instead.
        accessory->setHidden(frame.isNull() || m_showsDeleteConfirmation
                             || (accessory == m_standardAccessory && m_accessoryView));
        if (!frame.isNull()) {
            accessory->setFrame(frame);
            // The minimum lets a confirmation button, which reaches further left, keep its edge.
            right = std::min(right, frame.left() - 10);
        }
    }
    const QRectF content(left, 0, std::max(0.0, right - left), b.height());
    m_contentView->setFrame(content);
    // Passes the content view's bounds, not its frame: the standard views are its children, and
    // the editing indent would otherwise count twice.
    layoutStandardViews(m_contentView->bounds());

    // Backgrounds cover the whole row, including the parts under the accessory and the editing
    // controls.
    if (m_backgroundView)
        m_backgroundView->setFrame(b);
    if (m_selectedBackgroundView)
        m_selectedBackgroundView->setFrame(b);
    if (m_separator && m_separatorStyle != SeparatorStyle::None) {
        m_separator->setFrame(QRectF(m_separatorInset, b.height() - 1, std::max(0.0, b.width() - m_separatorInset), 1));
        bringSubviewToFront(m_separator);
    }
}

// Works from left to right. At level 2 with width 10, x starts at 15 + 20 = 35; an image 29 wide
// moves it to 79, and in content 287 wide the text gets 287 - 79 - 15 = 193.
void TableViewCell::layoutStandardViews(const QRectF &content)
{
    double x = margin + m_indentationLevel * m_indentationWidth;
    // An image view without an image takes no room, so merely asking for imageView() does not
    // shift the text.
    if (m_imageView && !m_imageView->image().isNull()) {
        const QSizeF size = m_imageView->image().size();
        // Only the height is limited to the row; the width stays that of the image.
        const double height = std::min(size.height(), content.height());
        m_imageView->setFrame(QRectF(x, (content.height() - height) / 2, size.width(), height));
        m_imageView->setHidden(false);
        x += size.width() + margin;
    } else if (m_imageView) {
        m_imageView->setHidden(true);
    }
    const double width = std::max(0.0, content.width() - x - margin);
    // An empty detail text counts as none, so the main text then gets the full height and width.
    const bool hasDetail = m_detailLabel && !m_detailLabel->text().isEmpty();
    if (m_style == CellStyle::Subtitle && hasDetail) {
        const double textHeight = m_textLabel ? m_textLabel->sizeThatFits(QSizeF(width, 0)).height() : 0;
        const double detailHeight = m_detailLabel->sizeThatFits(QSizeF(width, 0)).height();
        // Centres the two labels as one block: heights 20 and 15 in a row of 44 give a top of 4.5,
        // with the detail from 24.5 to 39.5.
        const double top = (content.height() - textHeight - detailHeight) / 2;
        if (m_textLabel)
            m_textLabel->setFrame(QRectF(x, top, width, textHeight));
        m_detailLabel->setFrame(QRectF(x, top + textHeight, width, detailHeight));
        return;
    }
    if ((m_style == CellStyle::Value1 || m_style == CellStyle::Value2) && hasDetail) {
        // With a width of 200, Value1 gives the text 95 and the detail 100, starting at 100;
        // Value2 gives 55 and 140, starting at 60. The 5 taken from the text is the gap.
        const double split = m_style == CellStyle::Value2 ? 0.3 : 0.5;
        const double first = width * split;
        if (m_textLabel)
            m_textLabel->setFrame(QRectF(x, 0, first - 5, content.height()));
        m_detailLabel->setFrame(QRectF(x + first, 0, width - first, content.height()));
        return;
    }
    if (m_textLabel)
        m_textLabel->setFrame(QRectF(x, 0, width, content.height()));
    // Clears the frame left from a time when the label had text. A text set later shows only after
    // another layout.
    if (m_detailLabel)
        m_detailLabel->setFrame(QRectF(x + width, 0, 0, content.height()));
}

void TableViewCell::tap()
{
    if (!m_tableView)
        return;
    const QPointer<TableViewCell> self(this);
    m_tableView->cellTouchBegan(this);
    // The begin call may run code that deletes this cell, so self is tested before the member
    // m_tableView is read. True stands for a touch that ended inside the row.
    if (self && m_tableView)
        m_tableView->cellTouchEnded(this, true);
}

void TableViewCell::touchesBegan(const Touch &touch)
{
    if (m_tableView) {
        // Set before the call, because the table may reset or delete the cell during it. The flag
        // makes the rest of this touch go to the table and not to View, which never saw it begin.
        m_touching = true;
        m_tableView->cellTouchBegan(this);
        return;
    }
    View::touchesBegan(touch);
}

void TableViewCell::touchesMoved(const Touch &touch)
{
    // Moves are swallowed; whether the finger is still on the row is decided once, when it lifts.
    if (m_touching)
        return;
    View::touchesMoved(touch);
}

void TableViewCell::touchesEnded(const Touch &touch)
{
    if (m_touching) {
        // Cleared before the call, after which no member is touched, as the table may delete the
        // cell. If the table has gone since the touch began, the end is dropped.
        m_touching = false;
        if (m_tableView)
            m_tableView->cellTouchEnded(this, pointInside(touch.locationInView(this)));
        return;
    }
    View::touchesEnded(touch);
}

void TableViewCell::touchesCancelled(const Touch &touch)
{
    if (m_touching) {
        m_touching = false;
        if (m_tableView)
            m_tableView->cellTouchCancelled(this);
        return;
    }
    View::touchesCancelled(touch);
}
