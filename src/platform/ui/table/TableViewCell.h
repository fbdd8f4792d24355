#pragma once

#include "platform/ui/View.h"

#include <QPointer>

class Button;
class ImageView;
class Label;
class TableView;

// One row of a table: a view with a content view that subclasses fill, standard text, detail
// and image views made on first use, an accessory at the right, a selection look and a
// separator line along its bottom. Cells with a reuse identifier go back to their table's
// reuse queue when their row leaves the screen.
class TableViewCell : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableViewCell)

public:
    // Numbered as the platform numbers them.
    enum class CellStyle { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };
    enum class SelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };
    enum class AccessoryType { None = 0, DisclosureIndicator = 1, DetailDisclosureButton = 2, Checkmark = 3, DetailButton = 4 };
    enum class EditingStyle { None = 0, Delete = 1, Insert = 2 };
    enum class SeparatorStyle { None = 0, SingleLine = 1, SingleLineEtched = 2 };

    static constexpr double defaultWidth = 320;
    static constexpr double defaultHeight = 44;
    // The room the delete control takes at the left while editing.
    static constexpr double editingIndent = 38;

    explicit TableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TableViewCell() override;

    CellStyle style() const { return m_style; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    // Set by the table for cells made from a registration.
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }
    // The table the cell is shown in, if any.
    TableView *tableView() const;
    // A tap on the row from the keyboard or an assistive tool: the table highlights and
    // selects it as for a finger.
    void tap();

    // Where subclasses put their views; it leaves room for the accessory and the editing control.
    View *contentView() const { return m_contentView; }
    Label *textLabel();
    // None in the default style, as on the platform.
    Label *detailTextLabel();
    ImageView *imageView();

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);
    // A view of the caller's in place of the standard accessory; the cell takes it.
    View *accessoryView() const { return m_accessoryView.data(); }
    void setAccessoryView(View *view);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    int indentationLevel() const { return m_indentationLevel; }
    void setIndentationLevel(int level);
    double indentationWidth() const { return m_indentationWidth; }
    void setIndentationWidth(double width);

    // Drawn behind the content; the selected one while selected or highlighted. The cell
    // takes them; replacing one releases the former.
    View *backgroundView() const { return m_backgroundView.data(); }
    void setBackgroundView(View *view);
    View *selectedBackgroundView();
    void setSelectedBackgroundView(View *view);

    bool isEditing() const { return m_editing; }
    // Editing shows the delete control for the delete style; the table sets it.
    virtual void setEditing(bool editing, bool animated = false);
    TableViewCell::EditingStyle editingStyle() const { return m_editingStyle; }
    bool showsDeleteConfirmation() const { return m_showsDeleteConfirmation; }
    // The delete control and the confirmation button; null while not shown.
    Button *deleteControl() const;
    Button *deleteConfirmationButton() const;

    // The separator along the bottom, as the table draws them; null while there is none.
    View *separatorView() const { return m_separator.data(); }

    // Back to a clean state before the table hands the cell out again.
    virtual void prepareForReuse();

    void layoutSubviews() override;

    void touchesBegan(const Touch &touch) override;
    void touchesMoved(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

protected:
    // Where the accessory sits, for subclasses that lay out around it; empty without one.
    QRectF accessoryFrame() const;

private:
    friend class TableView;

    // Set by the table as it shows the cell.
    void attachToTable(TableView *table);
    void setSeparator(SeparatorStyle style, const QColor &color, double leftInset);
    void setEditingState(bool editing, EditingStyle style, bool indents);
    void setShowsDeleteConfirmation(bool shows, const QString &title);
    void updateSelectionLook();
    void layoutStandardViews(const QRectF &content);
    QSizeF standardAccessorySize() const;

    CellStyle m_style = CellStyle::Default;
    QString m_reuseIdentifier;
    QPointer<TableView> m_tableView;
    View *m_contentView = nullptr;
    QPointer<Label> m_textLabel;
    QPointer<Label> m_detailLabel;
    QPointer<ImageView> m_imageView;
    AccessoryType m_accessoryType = AccessoryType::None;
    QPointer<View> m_accessoryView;
    QPointer<View> m_standardAccessory;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    bool m_selected = false;
    bool m_highlighted = false;
    int m_indentationLevel = 0;
    double m_indentationWidth = 10;
    QPointer<View> m_backgroundView;
    QPointer<View> m_selectedBackgroundView;
    bool m_editing = false;
    EditingStyle m_editingStyle = EditingStyle::None;
    bool m_indentsWhileEditing = true;
    bool m_showsDeleteConfirmation = false;
    QPointer<Button> m_deleteControl;
    QPointer<Button> m_deleteButton;
    QPointer<View> m_separator;
    SeparatorStyle m_separatorStyle = SeparatorStyle::None;
    QColor m_separatorColor;
    double m_separatorInset = 15;
    bool m_touching = false;
};
