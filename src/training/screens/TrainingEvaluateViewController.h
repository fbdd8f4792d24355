#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>
#include <QVariantList>

#include <memory>

class BarButtonItem;
class DimensionItemModel;
class TextView;
class TrainingEvaluateTemplateStarCell;

// "评价": an ended class's evaluation. One star row per item of the class's template and a
// comment, sent together by "提交". Words the service refuses are masked in the comment; after
// an accepted evaluation the class detail reloads and the screen closes.
class TrainingEvaluateViewController final : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingEvaluateViewController)

public:
    static constexpr double kCommentHeight = 120;

    explicit TrainingEvaluateViewController(QObject *parent = nullptr);
    ~TrainingEvaluateViewController() override;

    static TrainingEvaluateViewController *loadFromSB() { return new TrainingEvaluateViewController; }

    // Set by the opener: the class id as decimal text.
    QString training_id;

    QList<std::shared_ptr<DimensionItemModel>> arrDimensions() const { return m_arrDimensions; }
    View *vLine() const { return m_vLine; }
    TextView *txwComment() const { return m_txwComment; }
    BarButtonItem *submitItem() const { return m_submitItem; }

    void loadData();
    void setupTableModel(const QList<std::shared_ptr<DimensionItemModel>> &items);
    void evaluateTemplateStarCell(TrainingEvaluateTemplateStarCell *cell, float starLevel);
    void actionSubmit();
    void hideKeyboard();

    // Each entry of `words` that is a non-empty text becomes one "*" wherever it stands in
    // `text`, ignoring case, as written (never as a pattern), entry by entry in order.
    static QString maskRefusedWords(const QString &text, const QVariantList &words);

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    void setupUI();
    void textViewDidBeginEditing();

    QList<std::shared_ptr<DimensionItemModel>> m_arrDimensions;
    View *m_vLine = nullptr;
    TextView *m_txwComment = nullptr;
    QPointer<BarButtonItem> m_submitItem;
};
