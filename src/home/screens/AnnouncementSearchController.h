#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

class AnnouncementHistoryController;
class AnnouncementResultController;
class Button;
class TapGestureRecognizer;
class TextField;
class View;

// "搜索": the announcement search. A keyword field and its button over the content area,
// which shows the user's search history until the first search and the results from then on,
// turning back to the history whenever the field is emptied. Every search is trimmed and
// recorded in the history. Opens with the keyboard up; a tap anywhere hides it.
class AnnouncementSearchController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementSearchController)

public:
    static constexpr double kTransitionDuration = 0.65;
    static constexpr double kBarHeight = 44;

    explicit AnnouncementSearchController(QObject *parent = nullptr);
    ~AnnouncementSearchController() override;
    static AnnouncementSearchController *loadFromSB();

    TextField *txtSearch() const;
    Button *btnSearch() const;
    View *contentView() const;
    AnnouncementHistoryController *historyVC() const;
    AnnouncementResultController *resultVC() const;
    // Whether the results are the page shown (or being turned to).
    bool showsResults() const { return m_showsResults; }

    // The button: a blank field is refused with a message.
    void doSearch();
    void search(const QString &keyword);
    void onContentChange();
    void viewTapped();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void showPage(bool results);

    QPointer<TextField> m_txtSearch;
    QPointer<Button> m_btnSearch;
    QPointer<View> m_contentView;
    QPointer<AnnouncementHistoryController> m_historyVC;
    QPointer<AnnouncementResultController> m_resultVC;
    QPointer<TapGestureRecognizer> m_tap;
    bool m_showsResults = false;
};
