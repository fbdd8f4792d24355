#pragma once

#include "platform/controllers/ViewController.h"
#include "qa/data/SearchHistoryManager.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

class Button;
class QASearchHistoryController;
class QASearchResultController;
class TextField;
class View;

// Posted by the result lists when a touch should take the keyboard away.
inline const QString kHiddenKeyBoardNotification = QStringLiteral("hiddenKeyBoard");

// The Q&A search: a keyword field over the history page (hot keywords and the user's own
// keywords), which a search turns over to the results and the results can turn back. Every
// search is recorded in the user's history. Opens with the keyboard up.
class QASearchController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchController)

public:
    static constexpr double transitionDuration = 0.65;
    static constexpr double barHeight = 44;

    explicit QASearchController(QObject *parent = nullptr);
    ~QASearchController() override;
    static QASearchController *loadFromSB();

    TextField *keywordsTextField() const;
    Button *searchButton() const;
    QASearchHistoryController *historyController() const;
    QASearchResultController *searchResultVC() const;
    SearchHistoryManager::Ptr searchHisotryMgr() const { return m_searchHisotryMgr; }
    // Whether the results page is the one shown (or being turned to).
    bool showsResults() const { return m_showsResults; }

    // The trimmed field; a blank one is refused with a message.
    void actionStartSearch();
    void startSearchWithKeyword(const QString &keyword);
    void transitionToSearchHistoryViewController();
    void hiddenKeyBoardCallBack();
    void actionAutoBack(QObject *sender) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QPointer<TextField> m_keywordsTextField;
    QPointer<Button> m_searchButton;
    QPointer<View> m_pageArea;
    QPointer<QASearchHistoryController> m_historyController;
    QPointer<QASearchResultController> m_searchResultVC;
    SearchHistoryManager::Ptr m_searchHisotryMgr;
    bool m_showsResults = false;
};
