/*
 * Checks how objects run and drop their components, and how the manager does the same with
 * objects. Probes append to one trace, which update() and send() return and clear, so a single
 * string shows the order of calls and destructions. An update puts off plain additions and
 * removals, whereas a change marked as immediate takes effect within the walk.
 */
#include "engine/object/qnObject.h"
#include "engine/object/qnObjectManager.h"
#include "engine/sprite/qnSprite.h"
#include "runtime/render/Image.h"
#include "runtime/render/OffscreenContext.h"
#include "tests/engine/EngineTest.h"

#include <utility>

namespace {

/// Writes its name to a trace when it is called, and "~name" when it is destroyed. Runs `once` at its next call.
class Probe : public qnObjectComponent {
public:
    Probe(std::string_view name, int queueId, std::string& trace) : qnObjectComponent(name, queueId), m_trace(trace) {}
    ~Probe() override { m_trace += (getParents() ? "~" : "~orphan:") + getName() + " "; }

    void update(float) override { run(); }
    void handleMessage(const qnMessage&) override { run(); }

    std::function<void()> once;

private:
    void run()
    {
        // The hook is emptied before it is called, so a nested call can't run it again. The name
        // is added afterwards, so whatever the hook causes stands before it in the trace.
        if (once)
            std::exchange(once, {})();
        m_trace += getName() + " ";
    }

    std::string& m_trace;
};

/// A base, because a context must outlive the director that has drawn with it.
struct ContextHolder {
    std::unique_ptr<rt::OffscreenContext> context;
};

class Objects : protected ContextHolder, public EngineTest {
protected:
    ~Objects() override
    {
        // The director outlives this class's members, so the scene and its probes must go while
        // the trace they write to still exists.
        manager.reset();
        object.reset();
        director.endScenes();
    }

    Probe* add(std::string_view name, int queueId) { return object->makeGameComponent<Probe>(name, queueId, trace); }

    /// A managed object in the scene with one probe.
    Probe* spawn(std::string_view name)
    {
        auto* spawned = rt::make<qnObject>();
        scene().addChild(spawned);
        manager->addObject(spawned);
        return spawned->makeGameComponent<Probe>(name, 0, trace);
    }

    std::string update()
    {
        object->update(0);
        manager->update(0);
        return std::exchange(trace, {});
    }

    std::string send()
    {
        object->setMessage(qnMessage(1));
        return std::exchange(trace, {});
    }

    std::string trace;
    rt::Ref<qnObject> object = rt::make<qnObject>();
    std::optional<qnObjectManager> manager{std::in_place};
};

TEST(Message, CarriesTypedItemsAndToleratesWrongReads)
{
    enum class Command { Hit = 12 };
    qnMessage message(Command::Hit, std::int64_t{1} << 40, 1.5f, "fire");
    message.addMessage(rt::Vec2{3, 4});
    // long long and std::int64_t can be distinct types, so both are tried.
    message.addMessage(1LL << 41);
    message.addMessage(&message);

    EXPECT_EQ(message.getMessageInt(0), 12);
    EXPECT_EQ(message.getMessageLong(1), std::int64_t{1} << 40);
    EXPECT_EQ(message.getMessageFloat(2), 1.5f);
    EXPECT_EQ(message.getMessageString(3), "fire");
    EXPECT_THAT(message.getMessageVector2f(4), isAt(3, 4));
    EXPECT_EQ(message.getMessageLong(5), 1LL << 41);
    EXPECT_EQ(message.getMessagePointer(6), &message);
    EXPECT_EQ(message.getMessageInt(3), 0);
    EXPECT_EQ(message.getMessageString(7), "");
}

TEST_F(Objects, ComponentsRunByQueueIdAndThenByAge)
{
    add("d", 30);
    add("a", 10);
    add("c", 20);
    add("b", 10);
    EXPECT_EQ(update(), "a b c d ");
    EXPECT_EQ(send(), "a b c d ");
}

TEST_F(Objects, ComponentAddedDuringThePassWaitsForItsEnd)
{
    add("a", 10)->once = [this] {
        add("b", 20);
        add("a", 30);
        EXPECT_EQ(object->getGameComponent("b"), nullptr);
    };
    // Both new components wait for the end of the pass. The second a then finds its name taken and
    // is destroyed with no parent.
    EXPECT_EQ(update(), "a ~orphan:a ");
    EXPECT_EQ(update(), "a b ");
}

TEST_F(Objects, FlaggedComponentStaysUntilThePassReachesIt)
{
    Probe* first = add("a", 10);
    add("b", 20)->once = [&] {
        first->removeMeFromParents();
        object->removeGameComponent("c");
    };
    add("c", 30);
    // The pass has already gone by a, which keeps its flag, while c is dropped when its turn
    // comes.
    EXPECT_EQ(update(), "a b ~c ");

    // The flagged a still holds its name, so the new one is refused. Sending a message doesn't
    // drop flagged components; the next update does.
    EXPECT_EQ(add("a", 10), nullptr);
    EXPECT_EQ(send(), "~orphan:a a b ");
    EXPECT_EQ(update(), "~a b ");
}

TEST_F(Objects, ImmediateChangesInsideAWalkLeaveItValid)
{
    add("a", 10);
    add("b", 20)->once = [this] {
        object->removeGameComponent("c", true);
        object->addGameComponent(std::make_unique<Probe>("b", 5, trace), true);
        add("e", 50);
    };
    add("c", 30);
    add("d", 40)->once = [this] { object->removeGameComponent("a", true); };
    // The running b is replaced at once but destroyed only after its call has returned. The new b
    // has id 5, which the walk has passed, so it isn't called; e at 50 still is.
    EXPECT_EQ(send(), "a ~c b ~b ~a d e ");

    static_cast<Probe*>(object->getGameComponent("d"))->once = [this] {
        object->removeGameComponent("d", true);
        object->setMessage(qnMessage(1));
    };
    // d removes itself and then sends a message, which reaches b and e but no longer d. When its
    // own call ends, d is destroyed and the update goes on to e.
    EXPECT_EQ(update(), "b b e d ~d e ");
    EXPECT_EQ(update(), "b e ");
}

TEST_F(Objects, ComponentsOfADyingObjectCannotReachIt)
{
    add("b", 20);
    add("a", 10);
    object.reset();
    step();
    // They go in queue order, not in the order they were added.
    EXPECT_EQ(trace, "~orphan:a ~orphan:b ");
}

TEST_F(Objects, ComponentWithoutAutoDeleteIsLeftToItsMaker)
{
    Probe* probe = add("a", 0);
    probe->setAutoDelete(false);
    probe->removeMeFromParents();
    // Had the update destroyed the probe, the trace would say so, and stopping here keeps the
    // unique_ptr from deleting it a second time.
    ASSERT_EQ(update(), "");
    const std::unique_ptr<Probe> kept(probe);
    EXPECT_EQ(kept->getParents(), nullptr);
    EXPECT_EQ(object->getGameComponent("a"), nullptr);
}

TEST_F(Objects, ComponentsOfAHighQueueIdDrawOneGlobalZFurtherInFront)
{
    struct Painter : qnObjectComponent {
        Painter(std::string_view name, int queueId, bool draws, std::string& trace)
            : qnObjectComponent(name, queueId), m_trace(trace)
        {
            setUseDraw(draws);
        }
        void onDraw(rt::Renderer&, const rt::Transform&) override { m_trace += getName() + " "; }
        std::string& m_trace;
    };
    std::string error;
    context = rt::OffscreenContext::create(director.windowSize(), error);
    ASSERT_TRUE(context) << error;

    auto* other = rt::make<qnObject>();
    other->setGlobalZOrder(0.5f);
    other->makeGameComponent<Painter>("between", 0, true, trace);
    scene().addChild(other);
    object->makeGameComponent<Painter>("front", 3001, true, trace);
    object->makeGameComponent<Painter>("in-place", 3000, true, trace);
    object->makeGameComponent<Painter>("silent", 0, false, trace);
    scene().addChild(object);
    director.capture();
    // Id 3001 draws one global z above its object, at 1, so the other object's 0.5 comes between;
    // id 3000 stays at 0.
    EXPECT_EQ(trace, "in-place between front ");
}

TEST_F(Objects, CollideThroughTheirSpriteButNotByTouching)
{
    EXPECT_FALSE(object->isCollidedWithRect({-999, -999, 999, 999}));
    object->setSprite(qnSprite::create());
    object->getSprite()->setBaseCollisionRect({-10, -40, 10, 0});
    object->setPos({100, 50});
    object->setScale(2);
    // The base rectangle's y counts downwards. Scaled by 2 and moved to (100, 50), it covers x 80
    // to 120 and y 50 to 130, and merely meeting at x 120 is no collision.
    EXPECT_TRUE(object->isCollidedWithRect({119, 129, 200, 200}));
    EXPECT_FALSE(object->isCollidedWithRect({120, 0, 200, 200}));

    object->setSprite(qnSprite::create());
    EXPECT_EQ(object->getChildren().size(), 1u);
}

TEST_F(Objects, UniqueIdsWrapToOne)
{
    struct Counter : qnObject {
        using qnObject::m_commonObjectUniqueIdx;
    };
    Counter::m_commonObjectUniqueIdx = 999'999'999'998;
    EXPECT_EQ(rt::make<qnObject>()->getUniqueId(), 999'999'999'998);
    EXPECT_EQ(rt::make<qnObject>()->getUniqueId(), 1);
}

TEST_F(Objects, ManagerDefersAddsAndRemovesRightAfterTheUpdate)
{
    Probe* p = spawn("p");
    Probe* q = spawn("q");
    Probe* r = spawn("r");
    // Noted beforehand, because r has left the manager by the time its id is looked up.
    const std::int64_t idOfR = r->getParents()->getUniqueId();
    std::int64_t idOfS = 0;
    q->once = [&] {
        p->removeParents();
        r->removeParents();
        idOfS = spawn("s")->getParents()->getUniqueId();
        EXPECT_EQ(manager->getObject(idOfS), nullptr);
    };

    // An object's flag takes effect right after its own update: r, flagged before its turn, still
    // runs and then goes, while p, already passed, runs once more in the next update. s joins when
    // this one ends.
    EXPECT_EQ(update(), "p q r ");
    EXPECT_EQ(manager->getObject(idOfR), nullptr);
    EXPECT_NE(manager->getObject(idOfS), nullptr);
    EXPECT_EQ(update(), "p q s ");
    EXPECT_EQ(update(), "q s ");
    EXPECT_EQ(scene().getChildren().size(), 2u);

    // The manager takes the objects it still holds out of the scene when it goes.
    manager.reset();
    EXPECT_TRUE(scene().getChildren().empty());
}

} // namespace
