#pragma once

#include <QString>

#include <functional>

class ViewController;

// Storyboards in code: a storyboard is a name with scenes, each a factory that builds a
// screen; the scene with an empty identifier is the initial one.
class Storyboard final
{
public:
    using Factory = std::function<ViewController *()>;

    // Registers (or replaces) a scene.
    static void registerScene(const QString &storyboard, const QString &identifier, Factory factory);
    static void unregisterStoryboard(const QString &storyboard);
    static bool contains(const QString &storyboard, const QString &identifier = {});

    // The storyboard of that name; an unknown name gives an invalid one, whose screens are none.
    static Storyboard storyboardWithName(const QString &name);

    bool isValid() const;
    QString name() const { return m_name; }
    // A new screen, or none when the storyboard lacks the scene.
    ViewController *instantiateInitialViewController() const;
    ViewController *instantiateViewControllerWithIdentifier(const QString &identifier) const;

private:
    explicit Storyboard(const QString &name);
    QString m_name;
};
