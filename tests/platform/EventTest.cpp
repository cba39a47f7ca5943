/*
 * Pins down how Event behaves when it is raised, above all while handlers change it or raise it
 * again. Handlers append an id or a string to a list, and each test compares that list with the
 * exact sequence expected. The rules that emerge are that a handler removed before its turn is
 * skipped, even by an outer raise already under way, while one added during a raise first runs in
 * the next raise. Subscriptions can be removed by handle, by owner and method, or by owner alone.
 */
#include "platform/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Handlers record their id so each test can compare the exact call sequence.
class EventTest : public ::testing::Test {
 public:
  // The returned closure keeps a pointer to the fixture and writes to its calls, so it must not be
  // run after the fixture is gone.
  std::function<void()> Record(int id) {
    return [this, id] { calls.push_back(id); };
  }
  // Clears before raising and leaves calls empty afterwards, so two raises in a row can be
  // compared without leftovers from the first.
  std::vector<int> RaiseAndTake() {
    calls.clear();
    event.Raise();
    return std::exchange(calls, {});
  }

  Event<> event;
  std::vector<int> calls;
};

// Writes through a pointer to the test's own list, so several listeners share one list and their
// relative order shows.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnA(int v) { calls->push_back(name + ".A" + std::to_string(v)); }
  void OnB(int v) { calls->push_back(name + ".B" + std::to_string(v)); }
};

struct DerivedListener : Listener {
  void OnC(int v) { calls->push_back(name + ".C" + std::to_string(v)); }
};

TEST_F(EventTest, RunsSubscribersInSubscriptionOrder) {
  for (int id : {3, 1, 2}) event.Subscribe(Record(id));
  EXPECT_EQ(RaiseAndTake(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(RaiseAndTake(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, PassesTheArgumentToEveryHandler) {
  Event<const std::string&> named;
  std::string seen;
  named.Subscribe([&](const std::string& s) { seen += s; });
  named.Subscribe([&](const std::string& s) { seen += "+" + s; });
  named.Raise("door");
  EXPECT_EQ(seen, "door+door");
}

TEST_F(EventTest, UnsubscribeByHandleRemovesOnlyThatHandler) {
  event.Subscribe(Record(1));
  const EventHandle second = event.Subscribe(Record(2));
  event.Subscribe(Record(3));
  ASSERT_TRUE(second);
  EXPECT_TRUE(event.Unsubscribe(second));
  // A handle works once: the second attempt finds nothing and reports false, as does a
  // default-constructed handle.
  EXPECT_FALSE(event.Unsubscribe(second));
  EXPECT_FALSE(event.Unsubscribe(EventHandle{}));
  EXPECT_EQ(RaiseAndTake(), (std::vector<int>{1, 3}));
  EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, EmptyHandlersAndNullOwnersAreIgnored) {
  EXPECT_FALSE(event.Subscribe(nullptr));
  Event<int> typed;
  // The cast gives the null pointer a Listener type, so that the call takes the same owner and
  // method form as a real subscription.
  typed.Subscribe(static_cast<Listener*>(nullptr), &Listener::OnA);
  EXPECT_TRUE(event.Empty());
  EXPECT_TRUE(typed.Empty());
  event.Raise();
  typed.Raise(1);
}

TEST_F(EventTest, MethodSubscriptionsAreRemovedByExactOwnerAndMethod) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Listener b{&calls, "b"};
  Event<int> typed;
  typed.Subscribe(&a, &Listener::OnA);
  typed.Subscribe(&a, &Listener::OnB);
  typed.Subscribe(&b, &Listener::OnA);

  // Both parts have to match: b is subscribed, but with OnA, so asking for b with OnB removes
  // nothing.
  EXPECT_FALSE(typed.Unsubscribe(&b, &Listener::OnB));
  EXPECT_TRUE(typed.Unsubscribe(&a, &Listener::OnA));
  EXPECT_FALSE(typed.Unsubscribe(&a, &Listener::OnA));
  typed.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.B1", "b.A1"}));

  typed.UnsubscribeAll(&a);
  calls.clear();
  typed.Raise(2);
  EXPECT_EQ(calls, std::vector<std::string>{"b.A2"});
  EXPECT_EQ(typed.Count(), 1u);
}

TEST_F(EventTest, RemovingAHandlerSubscribedTwiceRemovesOne) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Event<int> typed;
  typed.Subscribe(&a, &Listener::OnA);
  typed.Subscribe(&a, &Listener::OnA);
  // Duplicates are kept as separate subscriptions, so each Unsubscribe takes away one and two
  // calls are needed to empty the event.
  ASSERT_TRUE(typed.Unsubscribe(&a, &Listener::OnA));
  typed.Raise(7);
  EXPECT_EQ(calls, std::vector<std::string>{"a.A7"});
  ASSERT_TRUE(typed.Unsubscribe(&a, &Listener::OnA));
  EXPECT_TRUE(typed.Empty());
}

TEST_F(EventTest, InheritedMethodsBelongToTheDerivedOwner) {
  std::vector<std::string> calls;
  DerivedListener d;
  d.calls = &calls;
  d.name = "d";
  Event<int> typed;
  typed.Subscribe(&d, &DerivedListener::OnA);
  typed.Subscribe(&d, &DerivedListener::OnC);
  typed.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"d.A1", "d.C1"}));
  // The method is named through the base here and through the derived type above. Both spellings
  // give the same pointer to a member of Listener, so the subscription is still found.
  EXPECT_TRUE(typed.Unsubscribe(&d, &Listener::OnA));
  typed.UnsubscribeAll(&d);
  EXPECT_TRUE(typed.Empty());
}

TEST_F(EventTest, AnonymousHandlersSurviveUnsubscribeAll) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Event<int> typed;
  int anonymous = 0;
  typed.Subscribe([&](int) { ++anonymous; });
  typed.Subscribe(&a, &Listener::OnA);
  typed.UnsubscribeAll(&a);
  // Lambdas are subscribed without an owner, and a null owner must not be taken to mean them;
  // otherwise anonymous would stay 0.
  typed.UnsubscribeAll(nullptr);
  typed.Raise(1);
  EXPECT_EQ(anonymous, 1);
  EXPECT_TRUE(calls.empty());
}

// Changes made by a handler while the event is being raised.
TEST_F(EventTest, ChangesDuringRaise) {
  struct Case {
    const char* name;
    // Subscribes handlers 1..3 (with whatever mutation the case needs) using the fixture.
    std::function<void(EventTest&)> setup;
    std::vector<int> firstRaise;
    std::vector<int> secondRaise;
  };
  const std::vector<Case> cases = {
      {"removes a later handler",
       [](EventTest& t) {
         // The first handler needs a handle that does not exist until the third subscription is
         // made. Sharing it through a pointer lets the closure see the value assigned afterwards,
         // where a copy of the handle would still be empty.
         auto third = std::make_shared<EventHandle>();
         t.event.Subscribe([&t, third] { t.calls.push_back(1); t.event.Unsubscribe(*third); });
         t.event.Subscribe(t.Record(2));
         *third = t.event.Subscribe(t.Record(3));
       },
       {1, 2}, {1, 2}},
      {"removes itself",
       [](EventTest& t) {
         t.event.Subscribe(t.Record(1));
         // Shared for the same reason: the handle is only returned once the closure that uses it
         // has been handed over.
         auto self = std::make_shared<EventHandle>();
         *self = t.event.Subscribe([&t, self] { t.calls.push_back(2); t.event.Unsubscribe(*self); });
         t.event.Subscribe(t.Record(3));
       },
       {1, 2, 3}, {1, 3}},
      {"removes an earlier handler",
       [](EventTest& t) {
         const EventHandle first = t.event.Subscribe(t.Record(1));
         // The handler being removed has already run in this raise, so the first sequence is still
         // complete. Handler 3 must not be skipped when the entry before it goes away.
         t.event.Subscribe([&t, first] { t.calls.push_back(2); t.event.Unsubscribe(first); });
         t.event.Subscribe(t.Record(3));
       },
       {1, 2, 3}, {2, 3}},
      {"adds a handler",
       [](EventTest& t) {
         // Limits the handler to one addition. Handler 4 is counted straight after the first raise
         // but does not run until the second.
         auto added = std::make_shared<bool>(false);
         t.event.Subscribe([&t, added] {
           t.calls.push_back(1);
           if (!*added) t.event.Subscribe(t.Record(4));
           *added = true;
         });
         t.event.Subscribe(t.Record(2));
       },
       {1, 2}, {1, 2, 4}},
      {"clears the event",
       [](EventTest& t) {
         t.event.Subscribe(t.Record(1));
         // Clearing halfway stops the handlers still waiting, so 3 does not run even once.
         t.event.Subscribe([&t] { t.calls.push_back(2); t.event.Clear(); });
         t.event.Subscribe(t.Record(3));
       },
       {1, 2}, {}},
      {"clears then subscribes",
       [](EventTest& t) {
         // Handler 5 arrives after the clear but within the same raise: it has to survive the
         // clear and yet wait for the next raise, while 2 is dropped for good.
         t.event.Subscribe([&t] {
           t.calls.push_back(1);
           t.event.Clear();
           t.event.Subscribe(t.Record(5));
         });
         t.event.Subscribe(t.Record(2));
       },
       {1}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's event, so handlers left by the previous case have to go first.
    event.Clear();
    c.setup(*this);
    EXPECT_EQ(RaiseAndTake(), c.firstRaise);
    // Each handler records one id per raise, so the length of the second sequence is also the
    // number of handlers that should remain after the first.
    EXPECT_EQ(event.Count(), c.secondRaise.size());
    EXPECT_EQ(RaiseAndTake(), c.secondRaise);
  }
}

TEST_F(EventTest, NestedRaiseRunsEveryHandlerAtEachDepth) {
  Event<int> nested;
  std::vector<std::string> calls;
  // The inner raise runs to its end before the outer one moves on to its second handler. From
  // depth 2 the a calls therefore go down 2, 1, 0 and the b calls come back up 0, 1, 2.
  nested.Subscribe([&](int depth) {
    calls.push_back("a" + std::to_string(depth));
    if (depth > 0) nested.Raise(depth - 1);
  });
  nested.Subscribe([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
  nested.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "a1", "a0", "b0", "b1", "b2"}));
}

TEST_F(EventTest, RemovalInsideNestedRaiseHoldsForTheOuterRaise) {
  Event<int> nested;
  std::vector<std::string> calls;
  EventHandle last;
  nested.Subscribe([&](int depth) {
    calls.push_back("a" + std::to_string(depth));
    // At depth 1 this raises again; at depth 0 it removes the b handler. Neither the inner raise
    // nor the outer one it returns to may run b afterwards, which leaves a1 and a0.
    if (depth > 0) nested.Raise(depth - 1);
    else nested.Unsubscribe(last);
  });
  last = nested.Subscribe([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
  nested.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a0"}));
  EXPECT_EQ(nested.Count(), 1u);
}

TEST_F(EventTest, UnsubscribeAllDuringRaiseStopsThatOwner) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Event<int> typed;
  // Runs first, so both of a's methods are removed before their turn and neither is called.
  typed.Subscribe([&](int) { typed.UnsubscribeAll(&a); });
  typed.Subscribe(&a, &Listener::OnA);
  typed.Subscribe(&a, &Listener::OnB);
  typed.Raise(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(typed.Count(), 1u);
}

TEST_F(EventTest, CopyStartsWithoutSubscribersAndAssignmentKeepsOwn) {
  event.Subscribe(Record(1));
  Event<> copy(event);
  copy.Raise();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(copy.Count(), 0u);

  Event<> other;
  other.Subscribe(Record(7));
  // Assignment neither brings over handler 1 nor drops handler 7, so raising other records just 7.
  other = event;
  other.Raise();
  EXPECT_EQ(calls, (std::vector<int>{7}));
}

}  // namespace
}  // namespace engine
