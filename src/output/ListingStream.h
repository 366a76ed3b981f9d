#pragma once
// The printed listing of a datafile as the printer receives it: for every
// dataset that holds values its pages of 200 values, each with its lead-in
// and framed header, and the form feed after the last.
#include "datafile/DatafileListing.h"
#include "output/JobSink.h"

namespace zyl {

// Writes the listing to the sink, telling it where each page starts. A sink
// that stops the job after a row ends it there, without the last form feed.
// A datafile without values writes nothing.
void writeListing(const ListedDatafile& datafile, const ListingStamp& stamp, JobSink& sink);

}  // namespace zyl
