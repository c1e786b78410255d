#pragma once
// Filled in by the serializer's implementation.
