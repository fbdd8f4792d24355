#pragma once

#include "platform/controllers/ViewController.h"

#include <QStringList>

class Label;

// Attaches up to nine pictures through the photo multi-picker, as a post or a question does,
// and lists what is attached.
class PhotoPickerSampleController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhotoPickerSampleController)

public:
    explicit PhotoPickerSampleController(QObject *parent = nullptr);
    ~PhotoPickerSampleController() override;

    static constexpr int maximumPictures = 9;

protected:
    void viewDidLoad() override;

private:
    void choose();
    void showAttached();

    QStringList m_attached;
    Label *m_list = nullptr;
};
