# Sourced by scripts/build, scripts/fuzz and scripts/bench after they set `args`: compile through
# ccache when it is there. Objects are reused between repeat builds of this checkout only: a
# precompiled header records the absolute paths of its headers, so one cached from another
# checkout of the tree makes each file that includes it define its classes twice.
if command -v ccache >/dev/null 2>&1; then
  # Precompiled headers are made during the build, so their time stamps are always new.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
