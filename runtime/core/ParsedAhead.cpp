/*
 * Keeps one list of files that three threads read while the caller goes on with other work. Start
 * fills the list and launches a thread that launches two helpers, one of which first runs the
 * lister and adds what it names. Each entry moves from Queued to Reading to Done under the lock,
 * while the reading itself is done outside it. Take removes a queued entry, or waits for one being
 * read and hands over its value or error. Stop joins the threads before it clears the list.
 */
#include "runtime/core/ParsedAhead.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

namespace {
// The first thread reads, and starts this many more: one lists the rest.
constexpr int kHelpers = 2;

struct Entry {
    enum class Stage { Queued, Reading, Done };
    explicit Entry(std::string f) : file(std::move(f)) {}
    std::string file;
    Stage stage = Stage::Queued;
    nlohmann::json value;
    std::exception_ptr error;
};

struct State {
    std::mutex lock;
    std::condition_variable changed;
    std::list<Entry> entries;   // a list: an entry being read stays where it is
    bool listing = false;       // the rest is still being listed
    bool stopping = false;
    ParsedAhead::Reader read;
    std::thread first;
};

// Never destroyed: the threads may still be reading when the program's
// statics go.
State& S() {
    static State* state = new State;
    return *state;
}

Entry* NextQueued(State& s) {
    for (Entry& e : s.entries)
        if (e.stage == Entry::Stage::Queued) return &e;
    return nullptr;
}

void ReadQueued(State& s) {
    std::unique_lock<std::mutex> hold(s.lock);
    while (true) {
        Entry* e = s.stopping ? nullptr : NextQueued(s);
        if (!e) {
            // An empty queue is not the end while the lister still runs, since it may add files.
            // The wait also wakes when some file is done, so the loop looks at everything again.
            if (!s.listing || s.stopping) return;
            s.changed.wait(hold);
            continue;
        }
        e->stage = Entry::Stage::Reading;
        const std::string file = e->file;
        hold.unlock();
        nlohmann::json value;
        std::exception_ptr error;
        try {
            // Called without the lock: read is set before the threads start and cleared after they
            // are joined.
            value = s.read(file);
        } catch (...) {
            error = std::current_exception();
        }
        hold.lock();
        // The entry is still there: Take erases only queued or finished ones, and Stop clears the
        // list after the join.
        e->value = std::move(value);
        e->error = error;
        e->stage = Entry::Stage::Done;
        s.changed.notify_all();
    }
}

void ListTheRest(State& s, const ParsedAhead::Lister& listMore) {
    std::vector<std::string> more = listMore();
    // Locked only after listMore has returned, so the other threads and Take are not held up by
    // the listing.
    std::lock_guard<std::mutex> hold(s.lock);
    for (std::string& file : more)
        if (std::none_of(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.file == file; }))
            s.entries.emplace_back(std::move(file));
    s.listing = false;
    s.changed.notify_all();
}
}  // namespace

void ParsedAhead::Start(std::vector<std::string> files, Lister listMore, Reader read) {
    Stop();
    State& s = S();
    {
        std::lock_guard<std::mutex> hold(s.lock);
        s.read = std::move(read);
        s.stopping = false;
        // Set before any thread runs; otherwise a thread that found the queue empty could end
        // before the lister had added anything.
        s.listing = bool(listMore);
        for (std::string& file : files) s.entries.emplace_back(std::move(file));
    }
    // The caller starts one thread, which starts the others: a thread's start
    // is a fraction of a millisecond of the caller's time.
    s.first = std::thread([&s, listMore = std::move(listMore)] {
        std::vector<std::thread> helpers;
        for (int i = 0; i < kHelpers; ++i)
            helpers.emplace_back([&s, &listMore, lists = i == 0] {
                if (lists && listMore) ListTheRest(s, listMore);
                ReadQueued(s);
            });
        ReadQueued(s);
        for (std::thread& t : helpers) t.join();
    });
}

std::optional<nlohmann::json> ParsedAhead::Take(const std::string& file) {
    State& s = S();
    std::unique_lock<std::mutex> hold(s.lock);
    auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.file == file; });
    if (it == s.entries.end()) return std::nullopt;
    if (it->stage == Entry::Stage::Queued) {
        s.entries.erase(it);   // quicker read by the caller than waited for
        return std::nullopt;
    }
    s.changed.wait(hold, [&] { return it->stage == Entry::Stage::Done; });
    nlohmann::json value = std::move(it->value);
    std::exception_ptr error = it->error;
    s.entries.erase(it);
    // Thrown after the entry is erased, so a later Take of the same file gives nothing instead of
    // the same error.
    if (error) std::rethrow_exception(error);
    return value;
}

void ParsedAhead::Stop() {
    State& s = S();
    {
        std::lock_guard<std::mutex> hold(s.lock);
        s.stopping = true;
    }
    s.changed.notify_all();
    // A read already under way is finished first, as stopping is looked at only between files.
    if (s.first.joinable()) s.first.join();
    std::lock_guard<std::mutex> hold(s.lock);
    s.entries.clear();
    s.read = nullptr;
}
