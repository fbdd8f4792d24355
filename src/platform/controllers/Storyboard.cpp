/*
 * Keeps one process-wide table from storyboard name to scene identifier to factory, and builds
 * screens from it. A Storyboard value holds just a name and looks the table up on each call, so
 * scenes registered or removed later affect values already made.
 */
#include "platform/controllers/Storyboard.h"

#include <QDebug>
#include <QHash>

namespace {

using Scenes = QHash<QString, Storyboard::Factory>;

QHash<QString, Scenes> &registry()
{
    // Being local to the function, the table is built on first use, so even a registration during
    // static initialisation finds it ready.
    static QHash<QString, Scenes> storyboards;
    return storyboards;
}

} // namespace

void Storyboard::registerScene(const QString &storyboard, const QString &identifier, Factory factory)
{
    // An empty factory is ignored and leaves a scene already registered in place.
    if (factory)
        registry()[storyboard].insert(identifier, std::move(factory));
}

void Storyboard::unregisterStoryboard(const QString &storyboard)
{
    registry().remove(storyboard);
}

bool Storyboard::contains(const QString &storyboard, const QString &identifier)
{
    const auto it = registry().constFind(storyboard);
    return it != registry().constEnd() && it->contains(identifier);
}

Storyboard Storyboard::storyboardWithName(const QString &name)
{
    return Storyboard(name);
}

Storyboard::Storyboard(const QString &name)
    : m_name(name)
{
}

bool Storyboard::isValid() const
{
    return registry().contains(m_name);
}

ViewController *Storyboard::instantiateInitialViewController() const
{
    return instantiateViewControllerWithIdentifier({});
}

ViewController *Storyboard::instantiateViewControllerWithIdentifier(const QString &identifier) const
{
    const auto board = registry().constFind(m_name);
    if (board == registry().constEnd() || !board->contains(identifier)) {
        qWarning().noquote() << "No scene" << (identifier.isEmpty() ? QStringLiteral("(initial)") : identifier)
                             << "in the storyboard" << m_name;
        return nullptr;
    }
    // value() copies the factory, so the factory may change the registry while it runs.
    return board->value(identifier)();
}
