#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class Button;
class ElearningBrowserController;

// A demonstration screen of the storyboard "Main": a course browser without a course, and a
// button that hands it a new document processor.
class ViewController1 : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewController1)

public:
    explicit ViewController1(QObject *parent = nullptr);
    ~ViewController1() override;

    static ViewController1 *loadSB();

    ElearningBrowserController *browser() const { return m_browser; }
    Button *processButton() const { return m_processButton; }

protected:
    void viewDidLoad() override;

private:
    QPointer<ElearningBrowserController> m_browser;
    Button *m_processButton = nullptr;
};
