#include "platform/AccessibleViews.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/TabBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <algorithm>

namespace {

// The texts of the labels inside a view, in reading order: what a row or a panel says when
// it has no name of its own.
QString labelTexts(const QWidget *view)
{
    QList<Label *> labels = view->findChildren<Label *>();
    labels.removeIf([](const Label *label) { return !label->isVisible() || label->text().trimmed().isEmpty(); });
    std::stable_sort(labels.begin(), labels.end(), [view](const Label *a, const Label *b) {
        const QPoint pa = a->mapTo(view, QPoint(0, 0));
        const QPoint pb = b->mapTo(view, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    for (const Label *label : labels)
        texts << label->text().trimmed();
    return texts.join(QLatin1Char(' '));
}

// A button or another tappable control; a press taps it. Interfaces may be made while a
// view is being built (a name set in its constructor is announced), so what depends on
// where the view is, is worked out when asked.
class ControlAccessible : public QAccessibleWidget
{
public:
    explicit ControlAccessible(Control *control)
        : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    Control *control() const { return static_cast<Control *>(widget()); }

    QAccessible::Role role() const override
    {
        if (control()->inherits("Slider"))
            return QAccessible::Slider;
        if (qobject_cast<Switch *>(control()))
            return QAccessible::CheckBox;
        return qobject_cast<TabBar *>(control()->parentWidget()) ? QAccessible::PageTab : QAccessible::Button;
    }

    // A control is read as one thing: the title and picture views inside it are its name.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (auto *button = qobject_cast<Button *>(control()))
                text = button->currentTitle();
        }
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = control()->isHighlighted();
        if (!control()->isActionable())
            state.disabled = true;
        if (role() == QAccessible::PageTab) {
            state.selectable = true;
            state.selected = control()->isSelected();
        }
        if (auto *toggle = qobject_cast<Switch *>(control())) {
            state.checkable = true;
            state.checked = toggle->isOn();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->isActionable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            control()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A one-line text input: named by its label, else its placeholder. The line edit inside is
// what takes the focus; Qt describes it, with the same name.
class TextFieldAccessible : public QAccessibleWidget
{
public:
    explicit TextFieldAccessible(TextField *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    TextField *field() const { return static_cast<TextField *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? field()->placeholder() : name;
        }
        case QAccessible::Value:
            // A password is never read out, nor its length.
            return field()->isSecureTextEntry() ? QString() : field()->text();
        case QAccessible::Description:
            return field()->placeholder();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = field()->isEnabled();
        state.focusable = field()->isEnabled();
        state.focused = field()->editorWidget()->hasFocus();
        state.passwordEdit = field()->isSecureTextEntry();
        return state;
    }

    void doAction(const QString &action) override
    {
        if (action == setFocusAction())
            field()->becomeFirstResponder();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList actionNames() const override
    {
        return field()->isEnabled() ? QStringList(setFocusAction()) : QStringList();
    }
};

class TextViewAccessible : public QAccessibleWidget
{
public:
    explicit TextViewAccessible(TextView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    TextView *textView() const { return static_cast<TextView *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? textView()->placeholder() : name;
        }
        case QAccessible::Value:
            return textView()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        state.editable = textView()->isEditable();
        state.readOnly = !textView()->isEditable();
        state.focused = textView()->editorWidget()->hasFocus();
        return state;
    }
};

// Drawn text: its name is the text unless a name was given.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && (t == QAccessible::Name || t == QAccessible::Value))
            text = static_cast<Label *>(widget())->text();
        return text;
    }
};

// What a table shows a screen reader, top to bottom: its header view, its rows with the
// section headers and footers on screen between them, and its footer view. The header and
// footer views hold controls of their own (a course's download, favourite and praise), so
// leaving them out would hide those controls.
QList<QWidget *> tableChildren(TableView *table)
{
    QList<QWidget *> children;
    const auto add = [&children](QWidget *view) {
        if (view && view->isVisible() && !children.contains(view))
            children.append(view);
    };
    for (TableViewCell *cell : table->visibleCells())
        add(cell);
    for (int section = 0; section < table->numberOfSections(); ++section) {
        add(table->headerViewForSection(section));
        add(table->footerViewForSection(section));
    }
    // Section views and rows share the table's content, so their places there give the order.
    std::stable_sort(children.begin(), children.end(), [table](QWidget *a, QWidget *b) {
        return a->mapTo(table, QPoint()).y() < b->mapTo(table, QPoint()).y();
    });
    if (QWidget *header = table->tableHeaderView(); header && header->isVisible())
        children.prepend(header);
    if (QWidget *footer = table->tableFooterView(); footer && footer->isVisible())
        children.append(footer);
    return children;
}

class TableAccessible : public QAccessibleWidget
{
public:
    explicit TableAccessible(TableView *table)
        : QAccessibleWidget(table, QAccessible::List)
    {
    }

    TableView *table() const { return static_cast<TableView *>(widget()); }

    int childCount() const override { return int(tableChildren(table()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = tableChildren(table());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(tableChildren(table()).indexOf(qobject_cast<QWidget *>(child->object())));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// A row of a table: named by what its labels say; a press taps it, as a finger would.
class RowAccessible : public QAccessibleWidget
{
public:
    explicit RowAccessible(TableViewCell *cell)
        : QAccessibleWidget(cell, QAccessible::ListItem)
    {
    }

    TableViewCell *cell() const { return static_cast<TableViewCell *>(widget()); }

    QAccessibleInterface *parent() const override
    {
        if (TableView *table = cell()->tableView())
            return QAccessible::queryAccessibleInterface(table);
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = labelTexts(cell());
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = cell()->isSelected();
        return state;
    }

    QStringList actionNames() const override
    {
        return cell()->tableView() ? QStringList(pressAction()) : QStringList();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            cell()->tap();
    }
};

// An alert or an action sheet: named by its title, described by its message; its buttons
// are among its children.
constexpr char kAccessibleAlertProperty[] = "accessibleAlertPanel";

class PanelAccessible : public QAccessibleWidget
{
public:
    PanelAccessible(QWidget *panel, QAccessible::Role role)
        : QAccessibleWidget(panel, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (auto *alert = qobject_cast<AlertView *>(widget()))
                text = alert->title().isEmpty() ? alert->message() : alert->title();
            else if (auto *sheet = qobject_cast<ActionSheet *>(widget()))
                text = sheet->title();
            else if (auto *first = widget()->findChild<Label *>())
                text = first->text();
        }
        if (t == QAccessible::Description && text.isEmpty()) {
            if (auto *alert = qobject_cast<AlertView *>(widget()))
                text = alert->message();
        }
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

QAccessibleInterface *viewInterface(const QString &className, QObject *object)
{
    // Every view passes "View" on the way up from its own class; the kinds are told apart
    // here so that subclasses without an interface of their own get their base's.
    if (className != QLatin1String("View") || !object || !object->isWidgetType())
        return nullptr;
    if (auto *field = qobject_cast<TextField *>(object))
        return new TextFieldAccessible(field);
    if (auto *control = qobject_cast<Control *>(object))
        return new ControlAccessible(control);
    if (auto *label = qobject_cast<Label *>(object))
        return new LabelAccessible(label);
    if (auto *textView = qobject_cast<TextView *>(object))
        return new TextViewAccessible(textView);
    if (auto *table = qobject_cast<TableView *>(object))
        return new TableAccessible(table);
    if (auto *cell = qobject_cast<TableViewCell *>(object))
        return new RowAccessible(cell);
    if (auto *alert = qobject_cast<AlertView *>(object))
        return new PanelAccessible(alert, QAccessible::AlertMessage);
    if (auto *sheet = qobject_cast<ActionSheet *>(object))
        return new PanelAccessible(sheet, QAccessible::Dialog);
    if (auto *bar = qobject_cast<TabBar *>(object))
        return new QAccessibleWidget(bar, QAccessible::PageTabList);
    if (object->property(kAccessibleAlertProperty).toBool())
        return new PanelAccessible(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

namespace AccessibleViews {

void ensureInstalled()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QAccessible::installFactory(&viewInterface);
}

void markAsAlert(QWidget *panel)
{
    panel->setProperty(kAccessibleAlertProperty, true);
}

} // namespace AccessibleViews
