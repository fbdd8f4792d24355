#pragma once

#include <functional>
#include <memory>

class EasyTableViewController;
class IndexPath;
class MyTaskModel;
class QString;
class ViewController;

// The pages a task row opens, shared by the home tab and the see-more lists.
namespace TaskPages {

// The page of an exam or training row's action button, by the task's type and action:
// an exam's page (1), detail (3) or ranking (4); a class's detail (3) or participants (5).
// None for any other pair.
ViewController *actionPage(const MyTaskModel &task);
// The page a tap on an exam or training row opens: the exam's or the class's detail; none
// for any other type.
ViewController *detailPage(const MyTaskModel &task);
// Pushes the page on the screen's stack, hiding the bottom bar when asked; a page that
// cannot be shown is dropped.
void push(ViewController *from, ViewController *page, bool hidesBottomBar);

// Opens a learning task's course: the busy box over the screen while the course is asked
// for, then its detail (taking the challenge again when `retry`), or the error at once.
// `onReturn`, when set, runs when the detail reports its result.
void openCourse(ViewController *from, const std::shared_ptr<MyTaskModel> &task, bool retry,
                std::function<void()> onReturn);

// Reloads a learning task from the server into the row of the screen's list that holds it
// when the answer comes: the row `tried` when it still holds the task, else the first row of
// `section` that does. Nothing when no row holds it any more, or on failure.
void refreshRow(EasyTableViewController *screen, int section, const IndexPath &tried, const QString &itemId);

} // namespace TaskPages
