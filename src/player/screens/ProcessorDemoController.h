#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

#include <functional>

class BaseUnitProcessor;
class Button;
class ElearningBrowserController;

// What the two demonstration screens of the storyboard "Main" share: a course browser without
// a course, and one button that hands it a new processor of their kind.
class ProcessorDemoController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcessorDemoController)

public:
    ~ProcessorDemoController() override;

    ElearningBrowserController *browser() const;
    Button *processButton() const { return m_processButton; }

protected:
    ProcessorDemoController(const QString &buttonTitle, std::function<BaseUnitProcessor *()> makeProcessor,
                            QObject *parent);
    void viewDidLoad() override;

private:
    QString m_buttonTitle;
    std::function<BaseUnitProcessor *()> m_makeProcessor;
    QPointer<ElearningBrowserController> m_browser;
    Button *m_processButton = nullptr;
};
