#include "platform/AccessibleViews.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/FrontScreen.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/ProgressBoxView.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Adjustable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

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

constexpr char kAccessibleAlertProperty[] = "accessibleAlertPanel";
constexpr char kAccessibleNotificationProperty[] = "accessibleNotification";
constexpr char kAccessibleExpandedProperty[] = "accessibleExpanded";
constexpr char kAccessibleDecorationProperty[] = "accessibleDecoration";
constexpr char kAccessibleMainWindowProperty[] = "accessibleMainWindow";

// A row too thin to hold a line of text is a rule drawn between rows: the table's keyboard
// passes over it, and a reader is not given it either.
constexpr int kThinnestReadableRow = 4;

bool decoration(const QObject *object)
{
    return object && object->property(kAccessibleDecorationProperty).toBool();
}

constexpr char kAccessibleTabListProperty[] = "accessibleTabList";

// Whether the view is a row of tabs made of buttons: marked so, or the tab bar.
bool isTabList(const QWidget *view)
{
    return view && (qobject_cast<const TabBar *>(view) || view->property(kAccessibleTabListProperty).toBool());
}

// Whether a person can see nothing of the view: it or a view around it is hidden or faded
// out. A view kept on screen only for a transition counts as hidden, as it is for its screen.
bool fadedOut(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->isVisible())
            return true;
        if (const auto *view = qobject_cast<const View *>(w); view && (view->isHidden() || view->alpha() <= 0.01))
            return true;
    }
    return false;
}

// The part of the window an opaque view stacked above others hides: the view itself, or,
// for a window of the platform (one without a colour, over the application's), the view of
// the screen it holds. Empty when the view lets what lies below show through.
QRect opaqueArea(const View *above, const QWidget *window)
{
    if (above->isWindow() || !above->isVisible() || above->isHidden() || above->alpha() < 1.0)
        return {};
    // A screen's view without a colour of its own is filled by its content; one with a
    // see-through colour is a dialog's dimming, under which the screen still shows.
    const QColor background = above->backgroundColor();
    const bool opaque = background.isValid() ? background.alpha() == 255 : qobject_cast<const ControllerView *>(above) != nullptr;
    if (opaque) {
        // A screen sliding in over another covers the place it comes to fill: what it has not
        // reached yet belongs to a screen the user has left.
        const ViewController *screen = ViewController::fromView(above);
        if (const QWidget *place = above->parentWidget(); screen && screen->isBeingPresented() && place)
            return QRect(place->mapTo(window, QPoint()), place->size());
        return QRect(above->mapTo(window, QPoint()), above->size());
    }
    // A window of the platform shows its root screen and, over it, the screens that screen
    // presents: the largest of them that is opaque is what it hides.
    if (const auto *platformWindow = qobject_cast<const Window *>(above)) {
        QRect hidden;
        for (const QObject *child : platformWindow->children()) {
            const auto *screen = qobject_cast<const View *>(child);
            if (!screen || !ViewController::fromView(screen))
                continue;
            const QRect area = opaqueArea(screen, window);
            if (qint64(area.width()) * area.height() > qint64(hidden.width()) * hidden.height())
                hidden = area;
        }
        return hidden;
    }
    return {};
}

// Whether a person sees something of the view under an opaque sibling of it (or of a view
// around it) stacked above: a screen presented over the screen it is on (in the same window
// or a window of its own), a page over another.
bool coveredWhole(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QRect box(widget->mapTo(window, QPoint()), widget->size());
    if (box.isEmpty())
        return false;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QObjectList &siblings = w->parentWidget()->children();
        // Children are kept in stacking order: those after `w` are drawn over it.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const View *>(siblings.at(i));
            if (above && opaqueArea(above, window).contains(box))
                return true;
        }
    }
    return false;
}

// Whether the views around the view cut it off whole: a page beside the one a paging view
// shows, a row scrolled out of its list. Qt draws no child outside its parent.
bool clippedAway(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect box(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && !box.isEmpty(); w = w->isWindow() ? nullptr : w->parentWidget())
        box &= QRect(w->mapTo(window, QPoint()), w->size());
    return box.isEmpty() && widget->width() > 0 && widget->height() > 0;
}

// Whether a person could see and so tap the view: what they cannot see is neither read as
// showing nor pressed by an assistive tool.
bool seenByAPerson(const QWidget *widget)
{
    return !fadedOut(widget) && !clippedAway(widget) && !coveredWhole(widget);
}

// The view's own tap, when one tap of a finger makes it.
GestureRecognizer *singleTap(const QWidget *widget)
{
    const auto *view = qobject_cast<const View *>(widget);
    if (!view || !view->isUserInteractionEnabled())
        return nullptr;
    for (GestureRecognizer *recognizer : view->gestureRecognizers()) {
        if (recognizer->isEnabled() && recognizer->isSingleTap())
            return recognizer;
    }
    return nullptr;
}

// Whether the keyboard's frame is on the row or item: the frame lives inside what it frames
// and shows only while the list has the focus and the focus is drawn.
bool framedByKeyboard(const QWidget *item)
{
    const auto *frame = item->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
    return frame && frame->isVisible();
}

// The row or item of the list that the keyboard's frame is on, if any: one of the list's own,
// not of a list inside one of its rows.
QWidget *framedItemOf(const QWidget *list)
{
    for (const FocusFrame *frame : list->findChildren<FocusFrame *>()) {
        QWidget *item = frame->parentWidget();
        if (!frame->isVisible() || !item)
            continue;
        const auto *row = qobject_cast<const TableViewCell *>(item);
        const auto *cell = qobject_cast<const CollectionViewCell *>(item);
        if ((row && row->tableView() == list) || (cell && cell->collectionView() == list))
            return item;
    }
    return nullptr;
}

// The interface of every view: the states a person sees (showing, expanded) and, where the
// view has a tap of its own, a press that taps it.
class ViewAccessible : public QAccessibleWidget
{
public:
    explicit ViewAccessible(QWidget *view, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(view, role)
    {
    }

    int childCount() const override { return int(toldChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = toldChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(toldChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

    QAccessible::Role role() const override
    {
        // A picture or a panel a tap acts on reads as a button, once it has a name to read.
        if (QAccessibleWidget::role() == QAccessible::Client && tappable())
            return QAccessible::Button;
        // Marked as it is made, possibly after something asked what it is.
        if (QAccessibleWidget::role() == QAccessible::Client && isTabList(widget()))
            return QAccessible::PageTabList;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (fadedOut(widget())) {
            state.invisible = true;
            state.offscreen = true;
        } else if (clippedAway(widget()) || coveredWhole(widget())) {
            state.offscreen = true;
        }
        const QVariant expanded = widget()->property(kAccessibleExpandedProperty);
        if (expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !expanded.toBool();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (tappable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (GestureRecognizer *tap = singleTap(widget()); tap && seenByAPerson(widget()))
                tap->recognizeTap();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

protected:
    // The children Qt finds, but the keyboard's frame: a drawing over a row, not a thing of
    // its own.
    QList<QAccessibleInterface *> toldChildren() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && !qobject_cast<FocusFrame *>(child->object()) && !decoration(child->object()))
                children.append(child);
        }
        return children;
    }

    // A view's tap is offered to assistive tools once the view says what it is: an unnamed
    // tap is a background that takes the keyboard away or closes a panel.
    virtual bool tappable() const
    {
        return singleTap(widget()) && !text(QAccessible::Name).trimmed().isEmpty();
    }
};

// A button or another tappable control; a press taps it. Interfaces may be made while a
// view is being built (a name set in its constructor is announced), so what depends on
// where the view is, is worked out when asked.
class ControlAccessible : public ViewAccessible
{
public:
    explicit ControlAccessible(Control *control)
        : ViewAccessible(control, QAccessible::Button)
    {
    }

    Control *control() const { return static_cast<Control *>(widget()); }

    QAccessible::Role role() const override
    {
        if (control()->inherits("Slider"))
            return QAccessible::Slider;
        if (qobject_cast<Switch *>(control()))
            return QAccessible::CheckBox;
        return isTabList(control()->parentWidget()) ? QAccessible::PageTab : QAccessible::Button;
    }

    // A control is read as one thing: the title and picture views inside it are its name.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        QString text = ViewAccessible::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (auto *button = qobject_cast<Button *>(control()))
                text = button->currentTitle();
        }
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ViewAccessible::state();
        state.pressed = control()->isHighlighted();
        if (!control()->isActionable())
            state.disabled = true;
        // A tab, or a toggle such as a course's favourite, in its selected look.
        state.selected = control()->isSelected();
        if (role() == QAccessible::PageTab)
            state.selectable = true;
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
        if (action == pressAction()) {
            if (seenByAPerson(control()))
                control()->activate();
        } else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A view that sets a number in steps (Adjustable): a slider with its value and range, which a
// reader sets as a finger would and moves by a step with its increase and decrease actions.
// What it draws (the stars of a rating) is its value, not things of their own.
class AdjustableAccessible : public ViewAccessible, public QAccessibleValueInterface
{
public:
    AdjustableAccessible(QWidget *view, Adjustable *adjustable)
        : ViewAccessible(view, QAccessible::Slider)
        , m_adjustable(adjustable)
    {
    }

    // One that only shows a value (a course's stars in a list) reads as the value it shows.
    QAccessible::Role role() const override
    {
        return m_adjustable->isAdjustable() ? QAccessible::Slider : QAccessible::StaticText;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(m_adjustable->adjustableValue(), 'g', 4);
        const QString text = ViewAccessible::text(t);
        if (t == QAccessible::Name && text.trimmed().isEmpty() && !m_adjustable->isAdjustable())
            return QStringLiteral("%1/%2").arg(QString::number(m_adjustable->adjustableValue(), 'g', 4),
                                               QString::number(m_adjustable->adjustableMaximum(), 'g', 4));
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ViewAccessible::state();
        const bool adjustable = m_adjustable->isAdjustable() && widget()->isEnabled();
        state.focusable = adjustable;
        state.readOnly = !adjustable;
        state.disabled = !widget()->isEnabled();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return ViewAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return m_adjustable->adjustableValue(); }
    QVariant maximumValue() const override { return m_adjustable->adjustableMaximum(); }
    QVariant minimumValue() const override { return m_adjustable->adjustableMinimum(); }
    QVariant minimumStepSize() const override { return m_adjustable->adjustableStep(); }

    void setCurrentValue(const QVariant &value) override
    {
        bool number = false;
        const double wanted = value.toDouble(&number);
        if (number && usable())
            m_adjustable->adjustTo(wanted);
    }

    QStringList actionNames() const override
    {
        if (!usable())
            return {};
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString &action) override
    {
        if (!usable())
            return;
        const double step = m_adjustable->adjustableStep();
        if (action == QAccessibleActionInterface::increaseAction())
            m_adjustable->adjustTo(m_adjustable->adjustableValue() + step);
        else if (action == QAccessibleActionInterface::decreaseAction())
            m_adjustable->adjustTo(m_adjustable->adjustableValue() - step);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == QAccessibleActionInterface::increaseAction())
            return {QStringLiteral("Right"), QStringLiteral("Up")};
        if (action == QAccessibleActionInterface::decreaseAction())
            return {QStringLiteral("Left"), QStringLiteral("Down")};
        return {};
    }

protected:
    bool tappable() const override { return false; }

private:
    bool usable() const
    {
        const auto *view = qobject_cast<const View *>(widget());
        return m_adjustable->isAdjustable() && widget()->isEnabled() && (!view || view->isUserInteractionEnabled())
               && seenByAPerson(widget());
    }

    Adjustable *m_adjustable;
};

// One segment of a segmented control: a page tab named by its title, chosen by a press as a
// tap on it would choose it. Segments are not widgets, so the control's interface makes them.
class SegmentAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SegmentAccessible(SegmentedControl *control, int index)
        : m_control(control)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_control && m_index < m_control->numberOfSegments(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_control ? m_control->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_control); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_control->titleForSegment(m_index) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect inControl = m_control->segmentRect(m_index).toAlignedRect();
        return QRect(m_control->mapToGlobal(inControl.topLeft()), inControl.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (QAccessibleInterface *control = parent()) {
            state.invisible = control->state().invisible;
            state.offscreen = control->state().offscreen;
        }
        state.selectable = true;
        state.selected = isValid() && m_control->selectedSegmentIndex() == m_index;
        state.disabled = !isValid() || !m_control->isActionable();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid() && seenByAPerson(m_control))
            m_control->chooseSegment(m_index);
    }

private:
    QPointer<SegmentedControl> m_control;
    int m_index;
};

// A segmented control reads as a list of page tabs, one per segment.
class SegmentedAccessible : public ViewAccessible
{
public:
    explicit SegmentedAccessible(SegmentedControl *control)
        : ViewAccessible(control, QAccessible::PageTabList)
    {
    }

    ~SegmentedAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_segments))
            QAccessible::deleteAccessibleInterface(id);
    }

    SegmentedControl *control() const { return static_cast<SegmentedControl *>(widget()); }

    int childCount() const override { return control()->numberOfSegments(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (m_segments.size() <= index)
            m_segments.append(QAccessible::registerAccessibleInterface(
                new SegmentAccessible(control(), int(m_segments.size()))));
        return QAccessible::accessibleInterface(m_segments.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < m_segments.size(); ++i) {
            if (QAccessible::accessibleInterface(m_segments.at(i)) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = control()->segmentAt(control()->mapFromGlobal(QPoint(x, y)));
        return index == SegmentedControl::noSegment ? nullptr : child(index);
    }

private:
    // Made as they are asked for, kept for the control's life: tools hold on to their ids.
    mutable QList<QAccessible::Id> m_segments;
};

// The views inside a text input that assistive tools see: its buttons and side views, not the
// editor, whose text and caret the input itself offers.
QList<QWidget *> inputChildren(const QWidget *input, const QWidget *editor)
{
    QList<QWidget *> children;
    for (QObject *object : input->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && child != editor && !child->isWindow())
            children.append(child);
    }
    return children;
}

// A text input and its editor are one object: the input, with the editor's text, caret and
// editing. The editor stays out of the tree, so a field is never told twice.
class TextInputAccessible : public ViewAccessible
{
public:
    TextInputAccessible(QWidget *input, QWidget *editor)
        : ViewAccessible(input, QAccessible::EditableText)
        , m_editor(editor)
    {
    }

    int childCount() const override { return int(inputChildren(widget(), m_editor).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = inputChildren(widget(), m_editor);
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(inputChildren(widget(), m_editor).indexOf(qobject_cast<QWidget *>(child->object())));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Reading and editing the text go to the editor, which keeps a password to itself.
        if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
            QAccessibleInterface *editor = m_editor ? QAccessible::queryAccessibleInterface(m_editor) : nullptr;
            return editor ? editor->interface_cast(type) : nullptr;
        }
        return ViewAccessible::interface_cast(type);
    }

protected:
    bool tappable() const override { return false; }

    QPointer<QWidget> m_editor;
};

// A one-line text input: named by its label, else its placeholder.
class TextFieldAccessible : public TextInputAccessible
{
public:
    explicit TextFieldAccessible(TextField *field)
        : TextInputAccessible(field, field->editorWidget())
    {
    }

    TextField *field() const { return static_cast<TextField *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = ViewAccessible::text(t);
            return name.isEmpty() ? field()->placeholder() : name;
        }
        case QAccessible::Value:
            // A password is never read out, nor its length.
            return field()->isSecureTextEntry() ? QString() : field()->text();
        case QAccessible::Description:
            return field()->placeholder();
        default:
            return ViewAccessible::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ViewAccessible::state();
        state.editable = field()->isEnabled();
        state.focusable = field()->isEnabled();
        state.focused = field()->editorWidget()->hasFocus();
        state.passwordEdit = field()->isSecureTextEntry();
        return state;
    }

    void doAction(const QString &action) override
    {
        if (action == setFocusAction()) {
            if (seenByAPerson(field()))
                field()->becomeFirstResponder();
        } else {
            ViewAccessible::doAction(action);
        }
    }

    QStringList actionNames() const override
    {
        return field()->isEnabled() ? QStringList(setFocusAction()) : QStringList();
    }
};

// A multi-line text input; a press puts the caret in it, as a tap does, when it can be edited.
class TextViewAccessible : public TextInputAccessible
{
public:
    explicit TextViewAccessible(TextView *view)
        : TextInputAccessible(view, view->editorWidget())
    {
    }

    TextView *textView() const { return static_cast<TextView *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = ViewAccessible::text(t);
            return name.isEmpty() ? textView()->placeholder() : name;
        }
        case QAccessible::Value:
            return textView()->text();
        default:
            return ViewAccessible::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ViewAccessible::state();
        state.multiLine = true;
        state.editable = textView()->isEditable();
        state.readOnly = !textView()->isEditable();
        state.focusable = textView()->isEditable();
        state.focused = textView()->editorWidget()->hasFocus();
        return state;
    }

    QStringList actionNames() const override
    {
        if (!textView()->isEditable())
            return ViewAccessible::actionNames();
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString &action) override
    {
        if (textView()->isEditable() && (action == pressAction() || action == setFocusAction())) {
            if (seenByAPerson(textView()))
                textView()->becomeFirstResponder();
        } else {
            ViewAccessible::doAction(action);
        }
    }

protected:
    bool tappable() const override { return singleTap(widget()) != nullptr; }
};

// Drawn text: its name is the text unless a name was given; a tap of its own is a press.
class LabelAccessible : public ViewAccessible
{
public:
    explicit LabelAccessible(Label *label)
        : ViewAccessible(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = ViewAccessible::text(t);
        if (text.isEmpty() && (t == QAccessible::Name || t == QAccessible::Value))
            text = static_cast<Label *>(widget())->text();
        return text;
    }
};

// Whether anything under `iface` says something or takes the focus: a row that says nothing
// but holds a field or a grid is their holder; one that holds nothing is a drawing.
bool holdsSomething(QAccessibleInterface *iface, int depth = 0)
{
    if (!iface || depth > 12)
        return false;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        if (!child->text(QAccessible::Name).trimmed().isEmpty() || child->state().focusable
            || holdsSomething(child, depth + 1))
            return true;
    }
    return false;
}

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
    for (TableViewCell *cell : table->visibleCells()) {
        // A row folded away to no height keeps its place (it is told as not showing); a rule
        // between rows is no row at all.
        const bool rule = cell->height() > 0 && cell->height() < kThinnestReadableRow;
        if (rule || decoration(cell))
            continue;
        // A row that says nothing and holds nothing (a gap between groups) is no row either.
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(cell);
        if (row && row->text(QAccessible::Name).trimmed().isEmpty() && !holdsSomething(row))
            continue;
        add(cell);
    }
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

// A table or a grid: a list whose row or item the keyboard is on holds the focus.
class ListAccessible : public ViewAccessible
{
public:
    explicit ListAccessible(QWidget *list)
        : ViewAccessible(list, QAccessible::List)
    {
    }

    QAccessibleInterface *focusChild() const override
    {
        if (QWidget *item = framedItemOf(widget()))
            return QAccessible::queryAccessibleInterface(item);
        return ViewAccessible::focusChild();
    }

    // A list without a name of its own is the list of the screen that shows it: named by the
    // screen's title, so that the focus on it never reads as nothing.
    QString text(QAccessible::Text t) const override
    {
        QString text = ViewAccessible::text(t);
        if (t != QAccessible::Name || !text.trimmed().isEmpty())
            return text;
        for (const QWidget *up = widget(); up; up = up->parentWidget()) {
            if (ViewController *screen = ViewController::fromView(up)) {
                const QString title = screen->navigationItem()->title().trimmed();
                return title.isEmpty() ? screen->title().trimmed() : title;
            }
        }
        return text;
    }
};

class TableAccessible : public ListAccessible
{
public:
    explicit TableAccessible(TableView *table)
        : ListAccessible(table)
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
        QAccessible::State state = ListAccessible::state();
        state.readOnly = true;
        return state;
    }
};

// A row of a table or an item of a collection: named by what its labels say; a press taps
// it, as a finger would.
class ItemAccessible : public ViewAccessible
{
public:
    explicit ItemAccessible(QWidget *item)
        : ViewAccessible(item, QAccessible::ListItem)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = ViewAccessible::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = labelTexts(widget());
        return text;
    }

    QAccessible::Role role() const override
    {
        // A row that says nothing holds what is read in it (a composer's text, its pictures):
        // it is their group, not an item a reader stops on.
        return named() ? QAccessible::ListItem : QAccessible::Grouping;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ViewAccessible::state();
        // A row of no height (one a screen folds away) shows nothing of itself.
        if (widget()->width() <= 0 || widget()->height() <= 0)
            state.offscreen = true;
        // The arrows reach every row; the one they are on has the focus. A row that says
        // nothing leaves the focus to what it holds.
        state.focused = framedByKeyboard(widget());
        state.focusable = named() || state.focused;
        return state;
    }

protected:
    // As for any view, a press is offered once the row says what it is: a row that says
    // nothing holds a field or a grid (a composer's text, its pictures), which are reached
    // themselves.
    bool named() const { return !text(QAccessible::Name).trimmed().isEmpty(); }
};

class RowAccessible : public ItemAccessible
{
public:
    explicit RowAccessible(TableViewCell *cell)
        : ItemAccessible(cell)
    {
    }

    TableViewCell *cell() const { return static_cast<TableViewCell *>(widget()); }

    QAccessibleInterface *parent() const override
    {
        if (TableView *table = cell()->tableView())
            return QAccessible::queryAccessibleInterface(table);
        return ItemAccessible::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ItemAccessible::state();
        state.selectable = true;
        state.selected = cell()->isSelected();
        return state;
    }

    QStringList actionNames() const override
    {
        return cell()->tableView() && named() ? QStringList(pressAction()) : QStringList();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && seenByAPerson(cell()))
            cell()->tap();
    }
};

// An item of a collection view (a photo of the picker): selected as a tap selects it.
class CollectionItemAccessible : public ItemAccessible
{
public:
    explicit CollectionItemAccessible(CollectionViewCell *cell)
        : ItemAccessible(cell)
    {
    }

    CollectionViewCell *cell() const { return static_cast<CollectionViewCell *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = ItemAccessible::state();
        CollectionView *collection = cell()->collectionView();
        state.selectable = collection && collection->allowsSelection();
        state.multiSelectable = collection && collection->allowsMultipleSelection();
        state.selected = cell()->isSelected();
        return state;
    }

    QStringList actionNames() const override
    {
        return cell()->collectionView() && named() ? QStringList(pressAction()) : QStringList();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && seenByAPerson(cell()))
            cell()->tap();
    }
};

// An alert or an action sheet: named by its title, described by its message; its buttons
// are among its children.
class PanelAccessible : public ViewAccessible
{
public:
    PanelAccessible(QWidget *panel, QAccessible::Role role)
        : ViewAccessible(panel, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = ViewAccessible::text(t);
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
        QAccessible::State state = ViewAccessible::state();
        state.modal = true;
        return state;
    }
};

// A message that shows for a while and goes (the message box, the busy box, a banner): one
// object named by its text, so that its box and its label are not read twice.
class MessageAccessible : public ViewAccessible
{
public:
    MessageAccessible(QWidget *view, QAccessible::Role role)
        : ViewAccessible(view, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = ViewAccessible::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = labelTexts(widget());
        return text;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

protected:
    bool tappable() const override { return false; }
};

// The application's window: a frame named "<screen> - <product>", the screen being the one in
// front when asked (never kept, so a screen that is gone is never reached through it).
class MainWindowAccessible : public QAccessibleWidget
{
public:
    explicit MainWindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString product = widget()->windowTitle().trimmed();
        const QString screen = FrontScreen::title();
        if (screen.isEmpty() || screen == product)
            return product;
        return product.isEmpty() ? screen : screen + QStringLiteral(" - ") + product;
    }
};

QAccessibleInterface *viewInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object && object->isWidgetType()
        && object->property(kAccessibleMainWindowProperty).toBool())
        return new MainWindowAccessible(static_cast<QWidget *>(object));
    // Every view passes "View" on the way up from its own class; the kinds are told apart
    // here so that subclasses without an interface of their own get their base's.
    if (className != QLatin1String("View") || !object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *field = qobject_cast<TextField *>(object))
        return new TextFieldAccessible(field);
    if (auto *segmented = qobject_cast<SegmentedControl *>(object))
        return new SegmentedAccessible(segmented);
    if (auto *adjustable = dynamic_cast<Adjustable *>(object))
        return new AdjustableAccessible(widget, adjustable);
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
    if (qobject_cast<CollectionView *>(object))
        return new ListAccessible(widget);
    if (auto *item = qobject_cast<CollectionViewCell *>(object))
        return new CollectionItemAccessible(item);
    if (auto *alert = qobject_cast<AlertView *>(object))
        return new PanelAccessible(alert, QAccessible::AlertMessage);
    if (auto *sheet = qobject_cast<ActionSheet *>(object))
        return new PanelAccessible(sheet, QAccessible::Dialog);
    if (auto *bar = qobject_cast<TabBar *>(object))
        return new ViewAccessible(bar, QAccessible::PageTabList);
    if (qobject_cast<ProgressHUDView *>(object))
        return new MessageAccessible(widget, QAccessible::AlertMessage);
    if (qobject_cast<ProgressBoxView *>(object) || object->property(kAccessibleNotificationProperty).toBool())
        return new MessageAccessible(widget, QAccessible::Notification);
    if (object->property(kAccessibleAlertProperty).toBool())
        return new PanelAccessible(widget, QAccessible::AlertMessage);
    return new ViewAccessible(widget);
}

// Whether `object` is the editing widget inside a text input, which assistive tools never meet:
// the input stands for it.
bool isInputEditor(const QObject *object)
{
    const QObject *parent = object ? object->parent() : nullptr;
    if (const auto *field = qobject_cast<const TextField *>(parent))
        return field->editorWidget() == object;
    if (const auto *view = qobject_cast<const TextView *>(parent))
        return view->editorWidget() == object;
    return false;
}

QAccessible::UpdateHandler &previousUpdateHandler()
{
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

// Whether a focus event for `object` tells of the focus where it is: Qt also sends one for a
// view as it loses the focus (cleared, or hidden with the screen being covered), which a reader
// would take for the focus arriving there. A view's own focus, a row of the list that has it and
// a text input around the editor that has it are told; Qt's own widgets (menus, pages) tell
// theirs as they see fit.
bool holdsTheFocus(const QWidget *view)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == view || view->isAncestorOf(focus) || focus->isAncestorOf(view));
}

bool tellsOfTheFocus(const QObject *object)
{
    const auto *view = qobject_cast<const View *>(object);
    if (!view) {
        // Qt's own widgets (a page's, which takes the keyboard for it) tell of their focus as
        // they see fit, but not from a screen a person cannot see: one being covered, or
        // still outside the window. A window of its own (a menu) is seen where it shows.
        const auto *widget = qobject_cast<const QWidget *>(object);
        return !widget || widget->isWindow() || seenByAPerson(widget);
    }
    // Qt hands the focus on by itself, off a view being hidden, to the next widget it finds,
    // one a person may not see (a control of a screen being covered): the screen in front
    // takes it a moment later, and that is what a reader hears. A view outside the window
    // (its screen still sliding in) is told once it is in.
    return holdsTheFocus(view) && seenByAPerson(view);
}

void tellAssistiveTools(QAccessibleEvent *event);

// Whether a focus event being sent now was held back first.
bool &sendingHeldFocus()
{
    static bool sending = false;
    return sending;
}

// How often, and how long apart, a focus held for a view still outside the window (a composer
// sliding up from below) is looked at again before it is told.
constexpr int kLooksForAViewComingIn = 40;
constexpr double kLookAgainSeconds = 0.05;

// Whether the widget that has the focus is outside the window only for now: its screen slides
// in, neither hidden nor covered.
bool comingIn(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && holdsTheFocus(widget) && !fadedOut(widget) && !coveredWhole(widget) && clippedAway(widget);
}

void tellHeldFocus(const QPointer<QObject> &object, int child, int looks)
{
    if (!object)
        return;
    if (!tellsOfTheFocus(object)) {
        // A view that has the focus while its screen slides in is told once it shows: a reader
        // told of it before hears a name that is not on the window yet.
        if (comingIn(object) && looks < kLooksForAViewComingIn)
            Clock::current()->schedule(kLookAgainSeconds, object.data(),
                                       [object, child, looks] { tellHeldFocus(object, child, looks + 1); });
        return;
    }
    QAccessibleEvent focus(object.data(), QAccessible::Focus);
    focus.setChild(child);
    sendingHeldFocus() = true;
    tellAssistiveTools(&focus);
    sendingHeldFocus() = false;
}

// A view's focus is told on the event loop's next turn, if it is still there: a screen coming
// into view may give the focus to one control and its keeper at once to another (the control
// that opened what covered it), and a reader would start the first name and be cut off.
void holdFocusEvent(QAccessibleEvent *event)
{
    const QPointer<QObject> object(event->object());
    const int child = event->child();
    QTimer::singleShot(0, QCoreApplication::instance(), [object, child] { tellHeldFocus(object, child, 0); });
}

// Every event Qt tells assistive tools passes here. Qt tells of an editor's focus by itself; the
// input tells of its own (editorFocused), so that a reader hears the field once, by its name.
void tellAssistiveTools(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus) {
        if (isInputEditor(event->object()))
            return;
        if (!sendingHeldFocus() && qobject_cast<const View *>(event->object())) {
            holdFocusEvent(event);
            return;
        }
        if (!tellsOfTheFocus(event->object())) {
            // Qt's own widget on a screen still sliding in is told once it is on the window.
            if (!sendingHeldFocus() && comingIn(event->object()))
                holdFocusEvent(event);
            return;
        }
    }
    if (QAccessible::UpdateHandler previous = previousUpdateHandler()) {
        previous(event);
        return;
    }
    // Without a handler of its own, Qt hands the event to the platform's bridge: stepped aside
    // from for this one event, whatever handler is in place now is put back after it.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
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
    previousUpdateHandler() = QAccessible::installUpdateHandler(&tellAssistiveTools);
}

bool tellsOfFocusOn(const QObject *object)
{
    return tellsOfTheFocus(object);
}

void markAsAlert(QWidget *panel)
{
    panel->setProperty(kAccessibleAlertProperty, true);
}

void markAsMainWindow(QWidget *window)
{
    window->setProperty(kAccessibleMainWindowProperty, true);
}

void markAsDecoration(QWidget *view)
{
    view->setProperty(kAccessibleDecorationProperty, true);
}

void markAsTabList(QWidget *bar)
{
    bar->setProperty(kAccessibleTabListProperty, true);
}

bool isTabList(const QWidget *view)
{
    return ::isTabList(view);
}

void markAsNotification(QWidget *banner)
{
    banner->setProperty(kAccessibleNotificationProperty, true);
}

void announce(QWidget *view)
{
    if (!view || !QAccessible::isActive())
        return;
    QAccessibleEvent shown(view, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(view, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void setExpanded(QWidget *view, bool expanded)
{
    const QVariant before = view->property(kAccessibleExpandedProperty);
    view->setProperty(kAccessibleExpandedProperty, expanded);
    if (QAccessible::isActive() && before != QVariant(expanded)) {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(view, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void clearExpanded(QWidget *view)
{
    view->setProperty(kAccessibleExpandedProperty, QVariant());
}

void editorFocused(QWidget *input)
{
    if (!input || !QAccessible::isActive())
        return;
    QAccessibleEvent event(input, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void itemFocused(QWidget *item)
{
    if (!item)
        return;
    // Qt tells of a list's own focus after its focus-in, where the frame is placed: the row's
    // comes after that, and only while the frame is still on it. A move of the keyboard is
    // rare enough to be told whether or not a reader is known to listen.
    const QPointer<QWidget> framed(item);
    QTimer::singleShot(0, item, [framed] {
        if (!framed || !framedByKeyboard(framed))
            return;
        QAccessibleEvent event(framed.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
}

void valueChanged(QWidget *view)
{
    auto *adjustable = dynamic_cast<Adjustable *>(view);
    if (!adjustable || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(view, adjustable->adjustableValue());
    QAccessible::updateAccessibility(&event);
}

void fadedInOrOut(QWidget *view, bool showing)
{
    if (!view || !QAccessible::isActive())
        return;
    QAccessibleEvent event(view, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleViews

namespace {

// Assistive tools hear that a tab became selected or stopped being selected: the selection
// event a reader reads a switch from, and the change of the tab's selected state.
void tellSelection(QAccessibleInterface *tab)
{
    if (!tab)
        return;
    const bool selected = tab->state().selected;
    QAccessibleEvent event(tab, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent stateEvent(tab, changed);
    QAccessible::updateAccessibility(&stateEvent);
}

} // namespace

namespace AccessibleViews {

void tabSelectionMoved(QWidget *list, int before, int now)
{
    // A switch is rare and told whether or not a reader is known to listen; one out of
    // sight is no news to anybody.
    if (!list || before == now || !list->isVisible())
        return;
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(list);
    if (!tabs)
        return;
    if (before >= 0 && before < tabs->childCount())
        tellSelection(tabs->child(before));
    if (now >= 0 && now < tabs->childCount())
        tellSelection(tabs->child(now));
    // Segments in a bar's title place name the window after the page they show.
    if (QWidget *window = list->window(); window->property(kAccessibleMainWindowProperty).toBool()) {
        QAccessibleEvent renamed(window, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void tabSelectionMoved(QWidget *before, QWidget *now)
{
    if (before == now)
        return;
    for (QWidget *tab : {before, now}) {
        if (tab && tab->isVisible())
            tellSelection(QAccessible::queryAccessibleInterface(tab));
    }
}

} // namespace AccessibleViews
