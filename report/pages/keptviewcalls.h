#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// A page builds some of its views on first use and keeps, in the order made, the calls meant
// for a view until then. This hands a view just built the calls kept for it and empties the
// list; calls made while these run (a call may let events run) join the end of the list and
// are handed on too.
template <typename View>
void replayKeptViewCalls(View *view, std::vector<std::function<void(View *)>> &calls)
{
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const std::function<void(View *)> call = std::move(calls[index]);
        call(view);
    }
    calls.clear();
}

// Hands a call to a view built on first use, or keeps it for the view's build: a view that
// exists takes it at once; beyond maxKept calls kept, the view is built (build() returns it)
// and takes it at once.
template <typename View, typename Build>
void callViewOrKeep(View *view, std::vector<std::function<void(View *)>> &calls,
                    const std::function<void(View *)> &call, std::size_t maxKept, Build build)
{
    if (view)
        call(view);
    else if (calls.size() < maxKept)
        calls.push_back(call);
    else
        call(build());
}
