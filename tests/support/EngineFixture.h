// A fresh program folder and data file for every test, and a clResults on it.
#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "ClubBuilder.h"
#include "MessageRecorder.h"
#include "clResults.h"

class EngineFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Another program reading the data file: it holds a read lock until released, and the
    // engine (its connection opened first) waits for it only briefly, so that no commit of the
    // engine goes through meanwhile.
    void HoldReadLock();
    void ReleaseReadLock();

    // The test's program folder (no trailing separator): Data/Sailtally.db, Reports/, Help/.
    QString programFolder;
    QTemporaryDir dir;
    MessageRecorder messages;
    std::unique_ptr<clResults> results;
    std::unique_ptr<ClubBuilder> club; // writes and reads rows directly
};
