#pragma once

#include "qa/screens/QAPagedListController.h"

#include <memory>

class MessageCommonCell;
class PersonalTrackManager;

// One user's footprints in the Q&A community, twenty at a time in the service's order: the
// questions answered, the answers agreed with and the questions followed, titled "我的足迹"
// for the signed-in user (the ids compared as numbers) and "TA的足迹" otherwise. A row opens
// its question or answer; a footprint of a kind this client does not know opens nothing.
// Errors show in the immediate message box.
class AllTimeLineTableViewController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllTimeLineTableViewController)
    Q_PROPERTY(QString accountID MEMBER accountID)

public:
    explicit AllTimeLineTableViewController(QObject *parent = nullptr);
    ~AllTimeLineTableViewController() override;
    static AllTimeLineTableViewController *loadFromSB();

    // Whose footprints; set before the screen loads.
    QString accountID;

    PersonalTrackManager *trackManager() const { return m_trackManager.get(); }
    void showAnswerDetail(MessageCommonCell *cell);

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;
    void showEmptyHint() override;

private:
    std::unique_ptr<PersonalTrackManager> m_trackManager;
};
