// The worker that writes files off the window's thread: pieces one at a time in the order
// given, results back on the receiver's thread from the event loop, none for a receiver
// gone, and nothing left running when the worker goes.
#include "platform/SerialWorker.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace tess;

TEST(SerialWorker, RunsPiecesOneAtATimeInOrderAndAnswersOnTheReceiversThread)
{
    SerialWorker worker;
    QObject receiver;
    std::mutex lock;
    QList<int> ran;
    QList<int> answered;
    std::atomic<int> running = 0, mostAtOnce = 0;
    std::atomic<bool> onCallersThread = false;
    bool answeredOffThread = false;
    for (int i = 0; i < 20; ++i)
        worker.run<int>(
            [&, i] {
                mostAtOnce = std::max(mostAtOnce.load(), ++running);
                onCallersThread = onCallersThread || QThread::currentThread() == receiver.thread();
                QThread::usleep(i % 3 ? 0 : 2000);  // some take longer: a later one must still wait
                {
                    const std::lock_guard guard(lock);
                    ran.append(i);
                }
                --running;
                return i * 10;
            },
            &receiver,
            [&](const int& result) {
                answeredOffThread = answeredOffThread || QThread::currentThread() != receiver.thread();
                answered.append(result);
            });
    worker.wait();
    QList<int> order;
    for (int i = 0; i < 20; ++i)
        order.append(i);
    EXPECT_EQ(ran, order);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_FALSE(onCallersThread);
    // Results only from the event loop, in the order given.
    EXPECT_TRUE(answered.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(answered.size(), 20);
    EXPECT_EQ(answered.first(), 0);
    EXPECT_EQ(answered.last(), 190);
    EXPECT_FALSE(answeredOffThread);
}

TEST(SerialWorker, AReceiverGoneGetsNothingAndTheWorkerWaitsForItsPieces)
{
    std::atomic<bool> finished = false;
    bool answered = false;
    {
        SerialWorker worker;
        auto* receiver = new QObject;
        worker.run<bool>(
            [&] {
                QThread::msleep(50);
                finished = true;
                return true;
            },
            receiver, [&](const bool&) { answered = true; });
        delete receiver;
    }
    EXPECT_TRUE(finished);
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}
