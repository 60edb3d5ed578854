// Internal to the class library: objects that may live until the process
// ends.
//
// The program keeps its handlers, threads and windows until the process ends,
// often without a pointer of its own once the object that created them is
// gone. The registry keeps each of them reachable, so that LeakSanitizer
// reports only memory that is really lost. An object enters when it is
// made and leaves when it is deleted.
#pragma once

namespace ioc {

class ProcessRegistry {
public:
  static void keep(const void* object);
  static void release(const void* object);
};

}  // namespace ioc
