#pragma once

#include "platform/controllers/ViewController.h"

// The catalogue of a course browser: the course's chapters and coursewares.
class EBCatalogViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBCatalogViewController)

public:
    explicit EBCatalogViewController(QObject *parent = nullptr);
    ~EBCatalogViewController() override;
};
