#include "player/screens/EBCatalogViewController.h"

EBCatalogViewController::EBCatalogViewController(QObject *parent)
    : ViewController(parent)
{
}

EBCatalogViewController::~EBCatalogViewController() = default;
