#pragma once

#include "course/data/records/NewTaskModel.h"

#include <functional>

// What the views inside a task cell take. Each view implements the part it needs; the rest
// does nothing.
class CourseTaskView
{
public:
    using Block = std::function<void()>;

    virtual ~CourseTaskView() = default;

    virtual void configWithNewTask(const NewTaskModel::Ptr &) {}
    // Locks or unlocks the view's button.
    virtual void setLocked(bool) {}
    Block onEnter() const { return m_onEnter; }
    void setOnEnter(Block block) { m_onEnter = std::move(block); }
    Block onEvaluate() const { return m_onEvaluate; }
    void setOnEvaluate(Block block) { m_onEvaluate = std::move(block); }

private:
    Block m_onEnter;
    Block m_onEvaluate;
};
