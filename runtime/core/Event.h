#pragma once
// Event<Args...>: listeners added in code, plus persistent listeners wired in
// scene data to another component's handler (a button's click, a score
// keeper's new-best event). Persistent listeners run first, in data order.
//   AddListener(f) / RemoveAllListeners() / Invoke(args...)
//   GetPersistentEventCount()
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Ref.h"

class Object;
// Defined with Fields: calls a described handler by name.
bool InvokeDescribedMethod(Object* target, const std::string& method, const nlohmann::json& args);

struct PersistentListener {
    RefBase target;          // a component, or a GameObject for SetActive
    std::string method;
    nlohmann::json args;     // empty: the event's own arguments are passed
};

template <class... A> class Event {
public:
    void AddListener(std::function<void(A...)> f) { codeListeners.push_back(std::move(f)); }
    void RemoveAllListeners() { codeListeners.clear(); }
    int GetPersistentEventCount() const { return (int)persistent.size(); }
    bool HasAnyListener() const { return !persistent.empty() || !codeListeners.empty(); }
    void Invoke(A... args) {
        nlohmann::json dynamicArgs = nlohmann::json::array({nlohmann::json(args)...});
        auto listeners = persistent;   // a handler may rewire the event
        for (auto& l : listeners)
            if (Object* target = l.target.GetObject())
                InvokeDescribedMethod(target, l.method, l.args.empty() ? dynamicArgs : l.args);
        auto code = codeListeners;
        for (auto& f : code) f(args...);
    }

    std::vector<PersistentListener> persistent;

private:
    std::vector<std::function<void(A...)>> codeListeners;
};
