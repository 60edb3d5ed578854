/*
 * Defines the defaulted constructor and destructor out of line, away from the header.
 */
#include "ioc/IThreadFn.hpp"

IThreadFn::IThreadFn() noexcept = default;

IThreadFn::~IThreadFn() = default;
