#pragma once

#include "exam/screens/ScenarioListCellModel.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"

#include <optional>

class Button;
class Label;
class MultiImageView;
class ScenarioListCell;

// Told when a record is unfolded or one of its pictures is tapped.
class ScenarioListCellDelegate
{
public:
    virtual ~ScenarioListCellDelegate() = default;
    virtual void expendContentInScenarioListCell(ScenarioListCell *cell) = 0;
    virtual void scenarioListCell(ScenarioListCell *cell, const QStringList &images, int index) = 0;
};

// One scenario-training record: its text folded to three lines with a button that unfolds
// it, its photo grid and the time of day (the day is the section's header). Its height
// follows from its content, so one instance measures the rows of the list.
class ScenarioListCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScenarioListCell)

public:
    static constexpr int foldedLines = 3;
    static constexpr double margin = 12;

    explicit ScenarioListCell(CellStyle style = CellStyle::Default,
                              const QString &reuseIdentifier = QStringLiteral("ScenarioListCell"));
    ~ScenarioListCell() override;

    Label *lblContent() const { return m_lblContent; }
    Button *btnExpend() const { return m_btnExpend; }
    MultiImageView *ivImage() const { return m_ivImage; }
    Label *lblTime() const { return m_lblTime; }
    ScenarioListCellModel::Ptr model() const { return m_model; }

    ScenarioListCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ScenarioListCellDelegate *delegate) { m_delegate.reset(delegate); }

    void setModel(const ScenarioListCellModel::Ptr &model);
    void expend();

    // The two layout states the model switches: the unfold button shown (the grid then sits
    // below it), and the grid's height (none while the record has no picture).
    bool isExpendShown() const { return m_expendShown; }
    std::optional<double> gridHeight() const { return m_gridHeight; }

    // The row's height at this width for the current model.
    double heightForWidth(double width);

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    double arrange(double width);

    Label *m_lblContent = nullptr;
    Button *m_btnExpend = nullptr;
    MultiImageView *m_ivImage = nullptr;
    Label *m_lblTime = nullptr;
    ScenarioListCellModel::Ptr m_model;
    GuardedRef<ScenarioListCellDelegate> m_delegate;
    bool m_expendShown = false;
    std::optional<double> m_gridHeight;
};
