#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR BUILD_TYPE [cmake args...]
# BUILD_JOBS overrides the number of compile jobs; by default one per core, but no more than
# the memory now free holds (MemAvailable; a sanitized compile takes about 0.7 GB).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1 type=$2
mkdir -p "$(dirname "$dir")"
shift 2
launcher=()
# A compiler cache, where one is installed, makes rebuilding in several checkouts cheap.
if command -v ccache > /dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
  # The test programs share a precompiled header; without these ccache never reuses a result.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" \
  > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
memory_jobs=$(awk '/MemAvailable/ { print int($2 / (0.7 * 1048576)) }' /proc/meminfo)
jobs=${BUILD_JOBS:-$(( $(nproc) < memory_jobs ? $(nproc) : memory_jobs ))}
[ "$jobs" -ge 1 ] || jobs=1
echo "build: $jobs parallel jobs (cores: $(nproc), free memory for: $memory_jobs)"
cmake --build "$dir" --parallel "$jobs"
