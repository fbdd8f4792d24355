/*
 * Runs animations on top of views whose own values already hold the end state. Each animated
 * property, value or transition is a track in one shared engine; a step scheduled on the current
 * Clock applies the tracks, retires those that are over and schedules the next step while tracks
 * remain. Views report changes through viewWillChange, which either records the old look for the
 * animate call in progress or cancels a running animation. Tracks started together share a group,
 * whose completion runs when its last track is gone.
 */
#include "platform/ui/Animator.h"

#include "platform/ui/Clock.h"
#include "platform/ui/View.h"

#include <QHash>
#include <QPointer>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// What animations change of a view: how it is drawn, apart from its values.
struct ViewPresentation
{
    // A set value is what the view shows while a track drives it. clearPresentation resets it, and
    // the view's own value counts again.
    static std::optional<QRectF> &frame(View *view) { return view->m_presentationFrame; }
    static std::optional<double> &alpha(View *view) { return view->m_presentationAlpha; }
    static std::optional<QTransform> &transform(View *view) { return view->m_presentationTransform; }
    static QPointF &offset(View *view) { return view->m_transitionOffset; }
    static QRectF modelFrame(View *view) { return view->m_frame; }
    static void place(View *view) { view->placeWidget(); }
    static void placeSubviews(View *view) { view->placeSubviewWidgets(); }
    static void updateOpacity(View *view) { view->updateOpacity(); }
    static void keepVisible(View *view, bool keep) { view->setPresentationVisible(keep); }
};

namespace {

using VP = ViewPresentation;

constexpr double frameInterval = 1.0 / 60.0;

// What the tracks of one call share. live goes up in addTrack and down when a track ends or is
// removed; finished turns false as soon as one track is cut short, and the completion receives it.
struct Group
{
    Animator::Completion completion;
    int live = 0;
    bool finished = true;
};

enum class Kind { Frame, Alpha, Transform, Value, Keyframes, Transition };

// One running animation; kind decides which of the from and to fields are read. The guarded
// pointers become null when the view or owner is destroyed, which the next step notices and ends
// the track.
struct Track
{
    Kind kind = Kind::Value;
    QPointer<QObject> owner;
    QPointer<View> view;
    std::shared_ptr<Group> group;
    double start = 0;
    double duration = 0;
    Animator::Curve curve = Animator::Curve::EaseInOut;
    // Frame: rectangles; alpha and values: from/to; transform: two transforms.
    QRectF fromRect, toRect;
    double from = 0, to = 0;
    QTransform fromTransform, toTransform;
    QList<double> keyframes;
    std::function<void(double)> apply;
    // Transition: the offset it starts from and ends at.
    QPointF fromOffset, toOffset;
    std::function<void()> started;
    bool startedCalled = false;
    // Set once the track has ended or been taken out. It may stay in the list until the step is
    // over, so walks over the tracks have to skip it.
    bool removed = false;
};

// The looks that views had before the changes of one animate call, one entry for each view and
// property.
struct Recording
{
    struct Entry
    {
        QPointer<View> view;
        Animator::Property property;
        QRectF frame;
        double alpha = 1;
        QTransform transform;
    };
    std::vector<Entry> entries;

    bool has(View *view, Animator::Property property) const
    {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry &entry) { return entry.view == view && entry.property == property; });
    }
};

struct Engine
{
    // Held by pointer, so a Track stays at its address when callbacks add tracks and the vector
    // grows.
    std::vector<std::unique_ptr<Track>> tracks;
    // A stack: an animate call made inside another's changes records into its own entry on top.
    std::vector<Recording> recordings;
    Clock::Id tick = 0;
    bool ticking = false;
    // While a step runs, callbacks may remove tracks the step still walks over: removal only
    // marks them then, and the step destroys them when it is done.
    int stepping = 0;
    // The clock the pending step waits on; compared only, never used once replaced.
    const Clock *tickClock = nullptr;
};

Engine &engine()
{
    static Engine instance;
    return instance;
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

QRectF lerp(const QRectF &a, const QRectF &b, double t)
{
    return QRectF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t), lerp(a.width(), b.width(), t),
                  lerp(a.height(), b.height(), t));
}

// Blends transforms made of one scale for both axes and a move. From scale 1 and dx 0 to scale 2
// and dx 40, t = 0.25 gives scale 1.25 and dx 10.
QTransform lerp(const QTransform &a, const QTransform &b, double t)
{
    const double scale = lerp(a.m11(), b.m11(), t);
    return QTransform(scale, 0, 0, scale, lerp(a.dx(), b.dx(), t), lerp(a.dy(), b.dy(), t));
}

Kind kindOf(Animator::Property property)
{
    switch (property) {
    case Animator::Property::Frame:
        return Kind::Frame;
    case Animator::Property::Alpha:
        return Kind::Alpha;
    case Animator::Property::Transform:
        return Kind::Transform;
    }
    return Kind::Frame;
}

// What the view shows of a property now that no track drives it.
void clearPresentation(View *view, Kind kind)
{
    if (!view)
        return;
    switch (kind) {
    case Kind::Frame:
        VP::frame(view).reset();
        VP::place(view);
        break;
    case Kind::Alpha:
        VP::alpha(view).reset();
        VP::updateOpacity(view);
        break;
    case Kind::Transform:
        VP::transform(view).reset();
        VP::place(view);
        VP::placeSubviews(view);
        view->update();
        break;
    // Also drops the visibility that transition sets for a reveal.
    case Kind::Transition:
        VP::offset(view) = QPointF();
        VP::keepVisible(view, false);
        VP::place(view);
        break;
    default:
        break;
    }
}

void scheduleTick();

// Called right after live is lowered, so the track that brings it to 0 lists the group. The list
// holds the group alive after its tracks are destroyed.
void finishGroupIfDone(const std::shared_ptr<Group> &group, std::vector<std::shared_ptr<Group>> &done)
{
    if (group && group->live == 0 && std::find(done.begin(), done.end(), group) == done.end())
        done.push_back(group);
}

void runCompletions(const std::vector<std::shared_ptr<Group>> &done)
{
    for (const auto &group : done) {
        if (group->completion) {
            // Taken out of the group before the call, so it runs once even if it leads back here.
            auto completion = std::move(group->completion);
            group->completion = nullptr;
            completion(group->finished);
        }
    }
}

// Takes tracks out, unfinished; completions run once their groups have no track left.
void removeTracks(const std::function<bool(const Track &)> &matches)
{
    Engine &e = engine();
    std::vector<std::shared_ptr<Group>> done;
    std::vector<Track *> removed;
    // All matches are marked before any view is touched or completion run, so a nested removal
    // skips them and does not lower live twice.
    for (auto &track : e.tracks) {
        if (!track->removed && matches(*track)) {
            track->removed = true;
            removed.push_back(track.get());
        }
    }
    for (Track *track : removed) {
        // A view goes straight to its own value, the end state. Value and keyframe tracks have no
        // presentation and simply stay at the last number applied.
        clearPresentation(track->view, track->kind);
        if (track->group) {
            track->group->finished = false;
            --track->group->live;
            finishGroupIfDone(track->group, done);
        }
    }
    // Completions may add tracks; marked ones stay in place until no step walks over them.
    if (e.stepping == 0)
        std::erase_if(e.tracks, [](const std::unique_ptr<Track> &track) { return track->removed; });
    runCompletions(done);
}

// Shows a track at a fraction of its time, 0 to 1. The view may have been destroyed, so each view
// case checks it first.
void applyTrack(Track &track, double fraction)
{
    const double eased = Animator::ease(track.curve, fraction);
    View *view = track.view;
    switch (track.kind) {
    case Kind::Frame:
        if (view) {
            VP::frame(view) = lerp(track.fromRect, track.toRect, eased);
            VP::place(view);
        }
        break;
    case Kind::Alpha:
        if (view) {
            VP::alpha(view) = lerp(track.from, track.to, eased);
            VP::updateOpacity(view);
        }
        break;
    case Kind::Transform:
        if (view) {
            VP::transform(view) = lerp(track.fromTransform, track.toTransform, eased);
            VP::place(view);
            VP::placeSubviews(view);
            view->update();
        }
        break;
    case Kind::Value:
        // The last call passes the exact end value, since blending could miss it by a rounding
        // error.
        if (track.apply)
            track.apply(fraction >= 1.0 ? track.to : lerp(track.from, track.to, eased));
        break;
    // Uses the plain fraction, without easing. Until the first frame's time position is below 0
    // and the first value holds; after that, neighbours are blended. With 4 values, fraction 0.375
    // gives position 0.5, halfway between the first and the second.
    case Kind::Keyframes: {
        const qsizetype count = track.keyframes.size();
        if (count == 0 || !track.apply)
            break;
        // Frame i (from 0) is reached at (i + 1) / count of the duration.
        const double position = fraction * count - 1.0;
        double value = track.keyframes.first();
        if (position >= count - 1) {
            value = track.keyframes.last();
        } else if (position > 0) {
            const auto index = qsizetype(std::floor(position));
            value = lerp(track.keyframes.at(index), track.keyframes.at(index + 1), position - double(index));
        }
        track.apply(value);
        break;
    }
    case Kind::Transition:
        if (view) {
            VP::offset(view) = QPointF(lerp(track.fromOffset.x(), track.toOffset.x(), eased),
                                               lerp(track.fromOffset.y(), track.toOffset.y(), eased));
            VP::place(view);
        }
        break;
    }
}

void tick()
{
    Engine &e = engine();
    // The pending step has arrived. Clearing this first lets an animation started by a callback
    // schedule the next one.
    e.tick = 0;
    e.ticking = false;
    // From here until the matching decrement removeTracks only marks, which keeps the raw pointers
    // collected below valid.
    ++e.stepping;
    // Read once, so that tracks started together stay in step.
    const double now = Clock::current()->now();
    std::vector<std::shared_ptr<Group>> done;
    std::vector<std::function<void()>> starts;

    // Work on the tracks present now; completions may add new ones.
    std::vector<Track *> current;
    for (auto &track : e.tracks)
        current.push_back(track.get());
    std::vector<Track *> ended;
    for (Track *track : current) {
        // Removed by a callback earlier in this step.
        if (track->removed)
            continue;
        // Value and keyframe tracks live as long as their owner, the others as long as their view.
        // A track that lost it still goes to the ended list, so that its group is counted down and
        // completes as unfinished.
        const bool ownerGone = (track->kind == Kind::Value || track->kind == Kind::Keyframes) ? !track->owner : !track->view;
        if (ownerGone) {
            track->removed = true;
            if (track->group)
                track->group->finished = false;
            ended.push_back(track);
            continue;
        }
        // Still in its delay; a view keeps the starting look that animate gave it.
        if (now < track->start)
            continue;
        if (!track->startedCalled) {
            track->startedCalled = true;
            if (track->started)
                starts.push_back(track->started);
        }
        // Steps land on the end time up to rounding.
        const bool over = now >= track->start + track->duration - 1e-9;
        // With a duration of 0 the track is over as soon as it starts, so the division is not
        // reached.
        const double fraction = over ? 1.0 : std::clamp((now - track->start) / track->duration, 0.0, 1.0);
        applyTrack(*track, fraction);
        // The apply function may have removed its own track. removeTracks has then already counted
        // it out of its group.
        if (track->removed)
            continue;
        if (fraction >= 1.0) {
            track->removed = true;
            ended.push_back(track);
        }
    }
    // Start callbacks wait until the walk is done and the first position is applied; they run
    // before the completions of this step.
    for (auto &start : starts)
        start();
    // Presentations are cleared before completions run, so a completion sees its views in their
    // end state.
    for (Track *track : ended) {
        if (track->kind != Kind::Value && track->kind != Kind::Keyframes)
            clearPresentation(track->view, track->kind);
        if (track->group) {
            --track->group->live;
            finishGroupIfDone(track->group, done);
        }
    }
    runCompletions(done);
    --e.stepping;
    if (e.stepping == 0)
        std::erase_if(e.tracks, [](const std::unique_ptr<Track> &track) { return track->removed; });
    // Does nothing if a callback above has already scheduled a step on this clock, so only one is
    // pending there.
    scheduleTick();
}

void scheduleTick()
{
    Engine &e = engine();
    // A step pending on a clock that has since been replaced may never come.
    if ((e.ticking && e.tickClock == Clock::current()) || e.tracks.empty())
        return;
    const double now = Clock::current()->now();
    // The next step comes a frame from now, or sooner if a track ends before that. At 2.000 with a
    // track ending at 2.010, the wait is 0.010 and not 0.0167, so completions are on time.
    double next = now + frameInterval;
    for (const auto &track : e.tracks) {
        const double end = track->start + track->duration;
        if (end > now + 1e-9)
            next = std::min(next, end);
        else
            next = now;
    }
    e.ticking = true;
    e.tickClock = Clock::current();
    e.tick = Clock::current()->schedule(std::max(0.0, next - now), nullptr, tick);
}

// Every new track passes through here to be counted in its group. The reference stays valid until
// the track is erased, even if the list grows.
Track &addTrack(std::unique_ptr<Track> track)
{
    Engine &e = engine();
    e.tracks.push_back(std::move(track));
    if (e.tracks.back()->group)
        ++e.tracks.back()->group->live;
    return *e.tracks.back();
}

// Goes through the clock even for a wait of 0, so that the completion is not called from inside
// the caller's own call.
void completeLater(Animator::Completion completion, double after)
{
    if (!completion)
        return;
    Clock::current()->schedule(std::max(0.0, after), nullptr, [completion = std::move(completion)] { completion(true); });
}

} // namespace

double Animator::ease(Curve curve, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::EaseIn:
        return t * t;
    case Curve::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case Curve::EaseInOut:
        break;
    }
    // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

// Numbers other than 1 to 3, 0 among them, give EaseInOut.
Animator::Curve Animator::curveFromNumber(int number)
{
    switch (number) {
    case 1:
        return Curve::EaseIn;
    case 2:
        return Curve::EaseOut;
    case 3:
        return Curve::Linear;
    default:
        return Curve::EaseInOut;
    }
}

// Must be called before the view stores its new value, because the old one is read here.
void Animator::viewWillChange(View *view, Property property)
{
    Engine &e = engine();
    if (!e.recordings.empty()) {
        Recording &recording = e.recordings.back();
        // Only the first change counts: a view moved twice in one block starts from where it was
        // before both.
        if (!recording.has(view, property)) {
            Recording::Entry entry;
            entry.view = view;
            entry.property = property;
            // Starts from what is on screen. A view caught halfway through a move goes on from
            // there and does not jump to its old goal first.
            entry.frame = VP::frame(view).value_or(VP::modelFrame(view));
            entry.alpha = view->presentationAlpha();
            entry.transform = VP::transform(view).value_or(view->transform());
            recording.entries.push_back(entry);
        }
        return;
    }
    const Kind kind = kindOf(property);
    bool running = false;
    for (const auto &track : e.tracks) {
        if (!track->removed && track->view == view && track->kind == kind)
            running = true;
    }
    // A plain change outside animate ends the running animation of that property, so the new value
    // shows at once.
    if (running)
        removeTracks([view, kind](const Track &track) { return track.view == view && track.kind == kind; });
}

void Animator::animate(double duration, const std::function<void()> &changes, Completion completion, Curve curve,
                       double delay)
{
    Engine &e = engine();
    // While this entry is on the stack, viewWillChange records and cancels nothing. The entry is
    // popped before any track is made.
    e.recordings.emplace_back();
    if (changes)
        changes();
    Recording recording = std::move(e.recordings.back());
    e.recordings.pop_back();

    // There is nothing to play and the changes are already made. A duration of 0 with a delay does
    // go on: its tracks hold the old look and then switch.
    if (duration <= 0 && delay <= 0) {
        completeLater(std::move(completion), 0);
        return;
    }

    auto group = std::make_shared<Group>();
    group->completion = std::move(completion);
    const double start = Clock::current()->now() + std::max(0.0, delay);
    std::vector<Recording::Entry> changed;
    for (const Recording::Entry &entry : recording.entries) {
        View *view = entry.view;
        if (!view)
            continue;
        const Kind kind = kindOf(entry.property);
        bool differs = false;
        switch (entry.property) {
        case Property::Frame:
            differs = entry.frame != VP::modelFrame(view);
            break;
        case Property::Alpha:
            differs = entry.alpha != view->alpha();
            break;
        case Property::Transform:
            differs = entry.transform != view->transform();
            break;
        }
        // A property that ends up looking as it did gets no track and does not hold back the
        // completion.
        if (!differs)
            continue;
        // A new animation of a property takes over from a running one.
        removeTracks([view, kind](const Track &track) { return track.view == view && track.kind == kind; });
        changed.push_back(entry);
    }
    for (const Recording::Entry &entry : changed) {
        View *view = entry.view;
        // Taking over a running animation calls its completion, which may have destroyed a view
        // recorded here.
        if (!view)
            continue;
        // All from and to fields are filled, and the kind selects the pair that is used. The goal
        // is the view's own value, read after the changes.
        auto track = std::make_unique<Track>();
        track->kind = kindOf(entry.property);
        track->owner = view;
        track->view = view;
        track->group = group;
        track->start = start;
        track->duration = std::max(0.0, duration);
        track->curve = curve;
        track->fromRect = entry.frame;
        track->toRect = VP::modelFrame(view);
        track->from = entry.alpha;
        track->to = view->alpha();
        track->fromTransform = entry.transform;
        track->toTransform = view->transform();
        Track &added = addTrack(std::move(track));
        // The view already holds its new value, so the old look is put back at once. Otherwise the
        // end state would show until the first step, or for the whole delay.
        applyTrack(added, 0);
    }
    // No track was made, so the completion waits for the delay only: with duration 0.3 and delay
    // 0.1 it comes after 0.1.
    if (group->live == 0) {
        completeLater(std::move(group->completion), std::max(0.0, delay));
        return;
    }
    scheduleTick();
}

void Animator::animateValue(QObject *owner, double duration, double from, double to, std::function<void(double)> apply,
                            Completion completion, Curve curve)
{
    // Without an owner neither apply nor the completion is called. The owner bounds the track's
    // life: once it is destroyed, the next step ends the track as unfinished.
    if (!owner)
        return;
    auto group = std::make_shared<Group>();
    group->completion = std::move(completion);
    auto track = std::make_unique<Track>();
    track->kind = Kind::Value;
    track->owner = owner;
    track->group = group;
    track->start = Clock::current()->now();
    track->duration = std::max(0.0, duration);
    track->curve = curve;
    track->from = from;
    track->to = to;
    track->apply = std::move(apply);
    Track &added = addTrack(std::move(track));
    // The start value is applied within this call. Other value animations of the same owner are
    // left running beside this one.
    if (added.apply)
        added.apply(from);
    scheduleTick();
}

// Spreads the values evenly over the duration, with the first shown at once. For 0, 10, -10, 0
// over 0.4 seconds, 10 is reached at 0.2, -10 at 0.3 and the last 0 at 0.4. An empty list calls no
// apply, but the completion still comes after the duration.
void Animator::animateKeyframes(QObject *owner, double duration, const QList<double> &values,
                                std::function<void(double)> apply, Completion completion)
{
    if (!owner)
        return;
    auto group = std::make_shared<Group>();
    group->completion = std::move(completion);
    auto track = std::make_unique<Track>();
    track->kind = Kind::Keyframes;
    track->owner = owner;
    track->group = group;
    track->start = Clock::current()->now();
    track->duration = std::max(0.0, duration);
    track->curve = Curve::Linear;
    track->keyframes = values;
    track->apply = std::move(apply);
    Track &added = addTrack(std::move(track));
    applyTrack(added, 0);
    scheduleTick();
}

void Animator::transition(View *view, TransitionType type, TransitionDirection direction, double duration,
                          std::function<void()> started, Completion stopped)
{
    if (!view)
        return;
    // One transition at a time for a view. This has to come before keepVisible below, because
    // clearing the old one switches that off.
    removeTracks([view](const Track &track) { return track.view == view && track.kind == Kind::Transition; });
    const QSizeF size = view->bounds().size();
    QPointF side;
    switch (direction) {
    case TransitionDirection::FromTop:
        side = QPointF(0, -size.height());
        break;
    case TransitionDirection::FromBottom:
        side = QPointF(0, size.height());
        break;
    case TransitionDirection::FromLeft:
        side = QPointF(-size.width(), 0);
        break;
    case TransitionDirection::FromRight:
        side = QPointF(size.width(), 0);
        break;
    }
    auto group = std::make_shared<Group>();
    group->completion = std::move(stopped);
    auto track = std::make_unique<Track>();
    track->kind = Kind::Transition;
    track->owner = view;
    track->view = view;
    track->group = group;
    track->start = Clock::current()->now();
    track->duration = std::max(0.0, duration);
    track->curve = Curve::EaseInOut;
    // Moving in, the view comes from the side; revealing, it leaves towards the other side.
    track->fromOffset = type == TransitionType::MoveIn ? side : QPointF();
    // For FromLeft and a view 320 wide, moving in goes from -320 to 0 and revealing from 0 to 320.
    // Only the drawing offset changes, not the view's frame.
    track->toOffset = type == TransitionType::MoveIn ? QPointF() : -side;
    // Called from the first step and not from here, so the caller gets control back first.
    track->started = std::move(started);
    VP::keepVisible(view, type == TransitionType::Reveal);
    Track &added = addTrack(std::move(track));
    applyTrack(added, 0);
    scheduleTick();
}

void Animator::removeAllAnimations(QObject *owner)
{
    if (!owner)
        return;
    // Matches value tracks by owner and view tracks by either pointer. Completions run before this
    // returns, with finished false.
    removeTracks([owner](const Track &track) { return track.owner == owner || track.view == owner; });
}

bool Animator::hasAnimations(const QObject *owner)
{
    for (const auto &track : engine().tracks) {
        // Marked tracks do not count, so a completion that asks during a step is not told of the
        // animation that has just ended. One still waiting out its delay does count.
        if (!track->removed && (track->owner == owner || track->view == owner))
            return true;
    }
    return false;
}
