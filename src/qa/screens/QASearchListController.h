#pragma once

#include "core/account/AttachmentModel.h"
#include "core/model/BaseModel.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "qa/screens/NoResultViewDelegate.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

class NoResultView;
class QAQuestionSend;
class QuestionModel;
class SearchManager;

// One tab of the search results, paged 20 at a time, with pull-to-refresh and load-more.
// Each row shows the part of its text around the keyword, the keyword coloured, and opens
// its question. An empty list lies under the no-result view, which leads back to the hot
// keywords or to asking the question (pictures and all) from here.
class QASearchListController : public EasyTableViewController,
                               public NoResultViewDelegate,
                               public NewQAControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchListController)

public:
    ~QASearchListController() override;

    QString keyword;
    SearchManager *searchManager() const { return m_searchManager; }
    NoResultView *noResultView() const;
    // The ask flow.
    QAQuestionSend *questionSend();

    void startSerchWithKeyword(const QString &keyword);
    void loadData();
    void loadMoreData();
    void addCellObjectFromArray(const ModelList &records);
    void setupFooter();

    void showHotKeywords() override;
    void addNewQA() override;
    void hiddenKeyBoard() override;
    void newQAController(NewQAController *controller, const QString &text, bool syncToBlog,
                         const QList<Image> &attachments, const QList<qint64> &receivers) override;
    void newQAControllerCancelAddNewQA(NewQAController *controller) override;
    void addNewQuestionWithContent(const QString &content, bool isShareBlog,
                                   const QList<AttachmentModel::Ptr> &attachments, const QList<qint64> &receivers);

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // 0 questions, 1 answers.
    explicit QASearchListController(quint64 searchType, QObject *parent = nullptr);

    virtual KWCellObjectPtr cellObjectFor(const ModelPtr &record, const QString &keyword) const = 0;
    virtual std::shared_ptr<QuestionModel> questionOf(KWCellObject *row) const = 0;
    virtual void registerRows() = 0;

    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    void pageArrived(const ModelList &rows);

    quint64 m_searchType = 0;
    SearchManager *m_searchManager = nullptr;
    QPointer<NoResultView> m_noResultView;
    QPointer<QAQuestionSend> m_questionSend;
};
