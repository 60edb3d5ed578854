// Placeholder until its class is written.
#pragma once
