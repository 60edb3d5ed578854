// A temporary directory tree for the engine's tests: files with given
// contents and last-write times, directories, and the drive form of every
// path, so that a test can hand the tree to a scan. Removed with everything
// in it when the object goes.
#pragma once

#include "ioc/IString.hpp"

#include <ctime>
#include <string>

class TestTree {
public:
  TestTree();
  ~TestTree();
  TestTree(const TestTree&) = delete;
  TestTree& operator=(const TestTree&) = delete;

  // A last-write time that every test can count from: 2020-06-01 12:00:00
  // local time (an even second, so two-second units hold it exactly).
  static std::time_t baseTime();

  // `relative` uses "/" between components, below the tree's root. Missing
  // directories on the way are made.
  void writeFile(const std::string& relative, const std::string& contents, std::time_t lastWrite);
  void makeDirectory(const std::string& relative);
  void setLastWrite(const std::string& relative, std::time_t lastWrite);
  void makeReadOnly(const std::string& relative);

  // The host path ("/tmp/engine-XXXXXX/left/a.txt") and the drive form
  // ("C:\tmp\engine-XXXXXX\left\a.txt"); "" names the root.
  std::string hostPath(const std::string& relative = "") const;
  IString drivePath(const std::string& relative = "") const;

private:
  std::string root_;
};
