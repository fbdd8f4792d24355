#pragma once

#include "course/data/records/CourseModel.h"
#include "course/data/records/UseTaskModel.h"
#include "exam/screens/AddController.h"
#include "exam/screens/ScenarioListCell.h"
#include "exam/screens/ScenarioListCellModel.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <memory>

class Button;
class Label;
class RefreshFooterView;
class ScenarioAddResInfo;
class ScenarioModel;
class TableView;

// "情景训练": one scenario-use task of a course. On top the task's description and the
// learner's progress toward its target; below, the learner's records of the task grouped by
// day, further pages on demand. From here the learner picks the first photos, writes the
// record in the composer, and the screen uploads the photos, posts the record, says how far
// the task has come and tells the rest of the program.
class ScenarioListController final : public ViewController,
                                     public TableViewDataSource,
                                     public TableViewDelegate,
                                     public ScenarioListCellDelegate,
                                     public AddControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScenarioListController)

public:
    static constexpr int kPageCount = 20;
    static inline const QString ScenarioChangeNotification = QStringLiteral("ScenarioChangeNotification");
    static inline const QString kEmptyText = QStringLiteral("还没有记录噢~\n快点将您的学习成果展示上来吧");

    explicit ScenarioListController(QObject *parent = nullptr);
    ~ScenarioListController() override;
    static ScenarioListController *loadFromSB() { return new ScenarioListController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    UseTaskModel::Ptr useTask() const { return m_useTask; }
    void setUseTask(const UseTaskModel::Ptr &task) { m_useTask = task; }

    TableView *tableView();
    Label *lblHint();
    View *vHeaderView();
    Button *btnNewScenario();
    Button *btnHint();
    RefreshFooterView *footer() const;
    AddController *addController() const;
    const QStringList &displayScenarioDates() const { return m_displayScenarioDates; }
    QList<ScenarioListCellModel::Ptr> scenariosOf(const QString &day) const { return m_displayScenarios.value(day); }

    void setupHeaderUI();
    void loadData();
    void loadMoreData();
    void formatScenario(const QList<std::shared_ptr<ScenarioModel>> &scenarios);
    void hint();
    void newScenario();
    void showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType type);

    void expendContentInScenarioListCell(ScenarioListCell *cell) override;
    void scenarioListCell(ScenarioListCell *cell, const QStringList &images, int index) override;
    void addController(AddController *controller, const QVariantMap &add) override;
    void addControllerCancel(AddController *controller) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

    // The day a record is listed under: its date as "yyyy-MM-dd", empty when it has none.
    static QString dayKeyOf(const QDateTime &publishTime);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    struct Send;
    void openComposer(AddController *composer);
    void layoutHeader();
    ScenarioListCellModel::Ptr modelAt(const IndexPath &indexPath) const;
    void listFailed(const QString &message);
    static void doAddWithContent(const std::shared_ptr<Send> &send, const QString &content, const QStringList &images);
    void popHintWithResponse(const ScenarioAddResInfo &answer);
    static void mergeUseTask(NewTaskModel &task, const ScenarioAddResInfo &answer);

    CourseModel::Ptr m_course;
    UseTaskModel::Ptr m_useTask;
    TableView *m_tableView = nullptr;
    QPointer<View> m_vHeaderView;
    QPointer<Label> m_lblHint;
    QPointer<Button> m_btnNewScenario;
    QPointer<Button> m_btnHint;
    QPointer<RefreshFooterView> m_footer;
    QPointer<AddController> m_addController;
    // Measures rows; no row is shown with it.
    ScenarioListCell *m_prototypeCell = nullptr;
    QStringList m_displayScenarioDates;
    QHash<QString, QList<ScenarioListCellModel::Ptr>> m_displayScenarios;
    // A first page drops the answers of the pages asked before it.
    quint64 m_listGeneration = 0;
};
