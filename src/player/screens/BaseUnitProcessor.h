#pragma once

#include "platform/GuardedRef.h"

#include <QObject>

class BaseUnitProcessor;

// What a unit processor tells its host. Every operation has an empty default.
class BaseUnitProcessDelegate
{
public:
    virtual ~BaseUnitProcessDelegate() = default;
    virtual void unitProcessingDidStart(BaseUnitProcessor *) {}
    virtual void unitProcessingDidStop(BaseUnitProcessor *) {}
    virtual void unitProcessingdidCancel(BaseUnitProcessor *) {}
    virtual void unitProcessSingleTap(BaseUnitProcessor *) {}
};

// A host that embeds the screen a processor builds.
class VisualUnitProcessDelegate : public BaseUnitProcessDelegate
{
public:
    virtual void unitProcessingDidInitViewController(BaseUnitProcessor *) {}
};

// Turns one courseware into something the learner works through.
class BaseUnitProcessor : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaseUnitProcessor)

public:
    explicit BaseUnitProcessor(QObject *parent = nullptr);
    ~BaseUnitProcessor() override;

    BaseUnitProcessDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BaseUnitProcessDelegate *delegate) { m_delegate.reset(delegate); }

    virtual void startProcess();
    virtual void stopProcess();
    virtual void cancelProcess();

private:
    GuardedRef<BaseUnitProcessDelegate> m_delegate;
};
