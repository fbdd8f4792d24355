#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

#include <memory>

class FeedbackModel;
class KvCellFactory;
class KvTableViewActions;
class KWMutableTableViewModel;
class TableView;

// One feedback of the history: what was sent, with its state and time, then the reply
// (empty while there is none).
class FeedbackDetailController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackDetailController)

public:
    explicit FeedbackDetailController(QObject *parent = nullptr);
    ~FeedbackDetailController() override;
    static FeedbackDetailController *loadFromSB() { return new FeedbackDetailController; }

    // Set by the opener before the page loads.
    std::shared_ptr<FeedbackModel> feedback() const { return m_feedback; }
    void setFeedback(std::shared_ptr<FeedbackModel> feedback) { m_feedback = std::move(feedback); }

    KWMutableTableViewModel *model() const;
    TableView *tableView() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<FeedbackModel> m_feedback;
    QPointer<KvCellFactory> m_factory;
    QPointer<KWMutableTableViewModel> m_model;
    QPointer<KvTableViewActions> m_actions;
    QPointer<TableView> m_tableView;
};
