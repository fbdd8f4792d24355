#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class StudentSearchResultController;
class TapGestureRecognizer;
class TextField;

// A name search over the manager's staff: the search bar above the result list.
class StudentSearchController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSearchController)

public:
    explicit StudentSearchController(QObject *parent = nullptr);
    ~StudentSearchController() override;

    static StudentSearchController *loadFromSB();

    // The name searched at once when the view loads, unless empty.
    QString staffName() const { return m_staffName; }
    void setStaffName(const QString &name) { m_staffName = name; }

    TextField *sbName();
    StudentSearchResultController *resultController();

    // The search button: the keyboard goes, then the search runs with the bar's text.
    void searchButtonClicked();

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void search(const QString &name);

    QString m_staffName;
    QPointer<TextField> m_sbName;
    QPointer<StudentSearchResultController> m_result;
    QPointer<TapGestureRecognizer> m_tap;
    // A new search drops the answers of the ones before it.
    quint64 m_generation = 0;
};
