#pragma once

// What the keyboard tests of the controller layer share: the window made active, buttons that
// count their taps, keys sent where a keyboard sends them, a list of rows and screens built of
// their own controls. Header only, as the other test supports.

#include "platform/controllers/ViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>

namespace KeyboardTest {

// The application's window shown and active, so that the keyboard focus is real.
inline bool activateMain()
{
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    main->activateWindow();
    return QTest::qWaitForWindowActive(main);
}

inline Button *addButton(View *parent, const QRectF &frame, const QString &title, int *taps)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setBackgroundColor(QColor(40, 155, 98));
    button->setAccessibilityLabel(title);
    button->addTarget(nullptr, Control::TouchUpInside, [taps](Control *) { ++*taps; });
    parent->addSubview(button);
    return button;
}

// Where a key goes: the focused widget, as a keyboard would send it.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = Application::shared()->mainWidget();
    QTest::keyClick(target, key, modifiers);
}

// Two sections of rows, writing down the rows tapped; a tap also runs `opens`, when set (a
// row that opens a screen).
struct KeyRows : TableViewDataSource, TableViewDelegate
{
    QList<IndexPath> tapped;
    std::function<void(const IndexPath &)> opens;

    int numberOfSections(TableView *) override { return 2; }
    int numberOfRows(TableView *, int section) override { return section == 0 ? 3 : 20; }
    TableViewCell *cellForRow(TableView *table, const IndexPath &path) override
    {
        TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("Row"));
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("Row"));
        cell->textLabel()->setText(QStringLiteral("第 %1 组 %2").arg(path.section).arg(path.row));
        return cell;
    }
    void didSelectRow(TableView *table, const IndexPath &path) override
    {
        tapped << path;
        table->deselectRow(path, false);
        if (opens)
            opens(path);
    }
};

// A screen of its own controls, made when its view is.
class ControlsScreen : public ViewController
{
public:
    using Build = std::function<void(View *)>;
    ControlsScreen(const QString &title, Build build)
        : m_build(std::move(build))
    {
        setTitle(title);
    }

protected:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(Qt::white);
        m_build(view());
    }

private:
    Build m_build;
};

// The text of what has the keyboard focus, for a failure's report.
inline QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(nothing)");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(focus);
    const QString name = face ? face->text(QAccessible::Name) : QString();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(focus->metaObject()->className()), name);
}

} // namespace KeyboardTest
