#pragma once

#include <functional>

class TableViewCell;

// What every pass-way task cell offers its host: the block run when the learner enters the
// task, and the block that opens the course's evaluation.
class TaskCellOperation
{
public:
    using EnterTaskBlock = std::function<void(TableViewCell *cell)>;
    using EvaluateBlock = std::function<void()>;

    virtual ~TaskCellOperation() = default;

    EnterTaskBlock onEnterTask() const { return m_onEnterTask; }
    void setOnEnterTask(EnterTaskBlock block) { m_onEnterTask = std::move(block); }
    EvaluateBlock onEvaluate() const { return m_onEvaluate; }
    void setOnEvaluate(EvaluateBlock block) { m_onEvaluate = std::move(block); }

private:
    EnterTaskBlock m_onEnterTask;
    EvaluateBlock m_onEvaluate;
};
