#pragma once

#include "platform/controllers/BarButtonItem.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"
#include "training/data/TrainingDetailModel.h"

#include <QPointer>

class ApplyTrainingModel;

// One training class as rows: a first row that follows the class status (sign-up, status or
// attendance sign-in), the description, the contact person when there is one, and the
// participants. From it the user signs up or cancels, signs in, calls the contact person and
// opens the participants, the sign-in record and, once the class has ended, its evaluation and
// grade ranking.
class TrainingDetailViewController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailViewController)

public:
    explicit TrainingDetailViewController(QObject *parent = nullptr);
    ~TrainingDetailViewController() override;

    static TrainingDetailViewController *loadFromSB() { return new TrainingDetailViewController; }

    // Set by the opener before the page shows.
    QString training_id;
    QString training_name;
    qint64 type = 0;

    TrainingDetailModel::Ptr detailModel() const { return m_detailModel; }
    BarButtonItem *btnHistory();

    void easy_loadData() override;
    QList<KWCellObjectPtr> embedToMyTrainingCellObj();
    KWCellObjectPtr registerApplyCell();
    void handleApplyResult(const std::shared_ptr<ApplyTrainingModel> &answer);
    void actionHistory();
    void handlTrainingEvaluate();
    // The sign-up button: signs up, or cancels a sign-up, and ignores taps meanwhile.
    void actionApply();
    void showStudents();
    // The status row of an ended class: its evaluation and its grade ranking.
    void showEvaluate();
    void showRank();
    void callContact();

    // The address a phone number is called at: "tel:" and only its digits, "+", "*" and "#";
    // invalid when none are left.
    static QUrl telURL(const QString &phone);
    // Whether the class has a contact person, so a contacts row.
    static bool hasContacts(const TrainingDetailModel &model);

protected:
    void viewDidLoad() override;

private:
    TrainingDetailModel::Ptr m_detailModel;
    QPointer<BarButtonItem> m_btnHistory;
    bool m_applying = false;
};
