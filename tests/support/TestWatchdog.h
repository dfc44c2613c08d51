#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs an action once a time has passed, unless it is destroyed first. A test whose call waits on a stand-in
// (a server that never answers) gives the action that ends the stand-in: should the call's own deadline
// fail, the call then returns and the test fails on what it got, instead of hanging.
class TestWatchdog
{
public:
    TestWatchdog(std::chrono::duration<double> after, std::function<void()> action)
        : m_Thread(
              [this, after, action = std::move(action)]
              {
                  std::unique_lock<std::mutex> lock(m_Mutex);
                  if (m_Ended.wait_for(lock, after, [this] { return m_Disarmed; }))
                      return;
                  m_Fired = true;
                  lock.unlock();
                  action();
              })
    {
    }
    ~TestWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Disarmed = true;
        }
        m_Ended.notify_all();
        m_Thread.join();
    }
    TestWatchdog(TestWatchdog const&) = delete;
    TestWatchdog& operator=(TestWatchdog const&) = delete;

    bool Fired() const { return m_Fired; }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    bool m_Disarmed = false;
    std::atomic<bool> m_Fired{false};
    std::thread m_Thread; // last: it starts once the members it reads are made
};
